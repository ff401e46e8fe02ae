import QtQuick

MedalFace {
    art: "UI/Medal/Art/HD_Badge_Explorer"
}
