import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.coravel.impl as Impl

// Without a control set, each background serves the control it is the background of.
TestCase {
    id: testCase
    name: "DefaultControl"
    when: windowShown
    width: 200
    height: 100
    visible: true

    Component {
        id: button
        T.Button {
            background: Impl.ButtonBackground {}
        }
    }
    Component {
        id: delegate
        T.ItemDelegate {
            background: Impl.DelegateBackground {}
        }
    }
    Component {
        id: menuItem
        T.MenuItem {
            highlighted: true
            background: Impl.MenuItemBackground {}
        }
    }
    Component {
        id: comboBox
        T.ComboBox {
            background: Impl.ComboBoxBackground {}
        }
    }
    Component {
        id: textField
        T.TextField {
            background: Impl.TextEditBackground {}
        }
    }

    function test_parentIsTheControl_data() {
        return [
            { tag: "button", component: button },
            { tag: "delegate", component: delegate },
            { tag: "menu item", component: menuItem },
            { tag: "combo box", component: comboBox },
            { tag: "text field", component: textField },
        ]
    }

    function test_parentIsTheControl(data) {
        const control = createTemporaryObject(data.component, testCase, { width: 60, height: 30 })
        compare(control.background.control, control)
    }
}
