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

        // Loaded and made when they first show, which most starts never do.
        Prototype {
            id: notice
            path: "UI/Launch/NoticePanel"
        }
        Prototype {
            id: tips
            path: "UI/Launch/ATTTips"
        }
        Prototype {
            id: privacy
            path: "UI/Launch/PrivacyPanel"
        }
    }
}
