pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import QtTest
import org.orvik.tesra as Tesra
import org.orvik.coravel.impl as Impl

// Delegates of bound components that declare no required properties get no row or index in
// their context, and no warning about it: a list's rows still alternate by the delegate model's
// count of them; a table's cells say their row only when they declare it.
TestCase {
    id: testCase
    name: "BoundDelegates"
    when: windowShown
    width: 300
    height: 200
    visible: true

    ListView {
        id: list
        width: 120
        height: 120
        model: 4
        delegate: T.ItemDelegate {
            id: control
            width: 120
            height: 30
            Tesra.Theme.useAlternateBackgroundColor: true
            background: Impl.DelegateBackground {
                control: control
            }
        }
    }

    TableView {
        id: table
        x: 150
        width: 120
        height: 120
        model: 4
        alternatingRows: true
        delegate: T.ItemDelegate {
            id: cell
            implicitWidth: 120
            implicitHeight: 30
            background: Impl.DelegateBackground {
                control: cell
            }
        }
    }

    TableView {
        id: rowTable
        x: 150
        y: 130
        width: 120
        height: 120
        model: 4
        alternatingRows: true
        delegate: T.ItemDelegate {
            id: rowCell
            required property int row
            implicitWidth: 120
            implicitHeight: 30
            background: Impl.DelegateBackground {
                control: rowCell
            }
        }
    }

    function test_alternation() {
        table.forceLayout()
        rowTable.forceLayout()
        for (let i = 0; i < 4; ++i) {
            const listItem = list.itemAtIndex(i)
            compare(listItem.background.color, i % 2 === 1 ? listItem.Tesra.Theme.alternateBackgroundColor
                                                           : listItem.Tesra.Theme.backgroundColor, "list row " + i)
            const tableItem = table.itemAtCell(0, i)
            compare(tableItem.background.color, tableItem.Tesra.Theme.backgroundColor, "table row " + i)
            const rowItem = rowTable.itemAtCell(0, i)
            compare(rowItem.background.color, i % 2 === 1 ? rowItem.Tesra.Theme.alternateBackgroundColor
                                                          : rowItem.Tesra.Theme.backgroundColor, "declared row " + i)
        }
    }
}
