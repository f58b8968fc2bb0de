import org.orvik.coravel.impl as Impl

// The handle at a selection's top left corner (SelectionHandle).
Impl.SelectionHandle {}
