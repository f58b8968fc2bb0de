import QtQuick
import org.orvik.coravel.impl as Impl

// A focus ring of two bands just outside the parent's edges, the darker one next to it. Until
// it is shown this is a bare item: the bands (FocusRing) are made when it shows and dropped
// when it hides, so that the many controls that are never focused pay for none. Made from a
// handler rather than by a LazyPart: in every button, a piece would cost more than the handler
// (CONTRIBUTING).
Item {
    id: root

    // Corner radius of the item the ring surrounds; 0 keeps the ring's corners square.
    property real baseRadius: 0
    // The inner ring while the ring is shown, else null; the outer ring is its child.
    property Item item: null

    // False until first shown, so that an owner that keeps the ring hidden costs no handler call.
    readonly property bool __shown: visible
    on__ShownChanged: {
        if (__shown && item === null) {
            item = Impl.Parts.make(root, "FocusRing") as Item
        } else if (!__shown && item !== null) {
            Impl.Parts.drop(item)
            item = null
        }
    }
}
