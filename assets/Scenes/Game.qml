import QtQuick
import Zeil
import "../UI/Launch" as Launch

Item {
    anchors.fill: parent

    GApplication {
        launchScreen: splash
        noticePanel: notice
        adTraceTipsPanel: tips
        privacyNoticePanel: privacy
    }
    Launch.Splash {
        id: splash
        objectName: "LaunchScreen"

        // Made when they first show, which most starts never do.
        Prototype { id: notice; Launch.NoticePanel { objectName: "UINotice" } }
        Prototype { id: tips; Launch.ATTTips { objectName: "ATTTips" } }
        Prototype { id: privacy; Launch.PrivacyPanel { objectName: "UIPrivacyNotice" } }
    }
}
