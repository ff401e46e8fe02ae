import QtQuick
import Zeil
import common

Page {
    UIFlyCrown {
    }
}
