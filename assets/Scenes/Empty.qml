import QtQuick
import Zeil

Item {
    TestSceneChange {
    }
}
