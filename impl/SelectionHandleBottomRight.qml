import org.orvik.coravel.impl as Impl

// The handle at a selection's bottom right corner (SelectionHandle).
Impl.SelectionHandle {
    bottomRight: true
}
