import QtQuick
import common

// The light that follows the tournament stars.
Trail {
}
