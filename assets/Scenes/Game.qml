import QtQuick
import Zeil
import "../UI/Launch" as Launch

Item {
    anchors.fill: parent

    GApplication {
        launchScreen: splash
        notice: splash.notice
        adTraceTips: splash.adTraceTips
        privacyNotice: splash.privacyNotice
    }
    Launch.Splash { id: splash; objectName: "LaunchScreen" }
}
