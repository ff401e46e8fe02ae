import QtQuick
import Zeil
import kit

// Coins on their way to the top bar's counter.
Item {
    CoinFlight {
        coin: coin
    }
    SelfDestruct {
        seconds: 2
    }
    Prototype {
        id: coin
        objectName: "coin"

        Icon {
            size: 84
            source: "UI/Prop/10010"
        }
    }
}
