import QtQuick

LoginMedalFace {
    art: "UI/Medal/Art/Medal_Treue"
}
