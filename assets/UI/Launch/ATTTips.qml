import QtQuick
import Zeil

LaunchPanel {
    resources: UIAppAdTrace2 {}
}
