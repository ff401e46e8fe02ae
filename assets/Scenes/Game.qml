import QtQuick
import Zeil
import "../UI/Launch" as Launch

Item {
    anchors.fill: parent

    GApplication { launchScreen: splash; notice: noticePanel; adTraceTips: tipsPanel; privacyNotice: privacyPanel }
    Launch.Splash {
        id: splash
        objectName: "LaunchScreen"

        Launch.NoticePanel { id: noticePanel; objectName: "UINotice" }
        Launch.ATTTips { id: tipsPanel; objectName: "ATTTips" }
        Launch.PrivacyPanel { id: privacyPanel; objectName: "UIPrivacyNotice" }
    }
}
