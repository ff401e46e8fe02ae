import QtQuick
import common

Trail {
}
