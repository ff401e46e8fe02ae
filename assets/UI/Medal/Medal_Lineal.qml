import QtQuick

MedalFace {
    art: "UI/Medal/Art/Medal_Lineal"
}
