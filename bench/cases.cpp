/*
 * Supplies the benchmark's two tables: the controls to instantiate, and the scenes to run as a
 * whole, both as fragments of QML text that are turned into running objects elsewhere. The control
 * table starts from the comma-separated names in CORAVEL_STYLE_TYPES; each name is joined with its
 * hand-written row if there is one, or given a plain default. The driver walks these tables for
 * its defaults and uses the two lookups to check names from the command line. Both tables are
 * built on first use and stay unchanged afterwards, so references and pointers into them can be
 * kept while the program runs.
 */
#include "cases.h"

#include <algorithm>

namespace {

// How to build the controls that need more than the default: properties that give them
// something to show, a state to change other than enabled, or an Item around one that is none.
// The controls themselves are the style's, listed once, in tests/modules/style-types.txt.
const QList<ControlCase> &builtOtherwise()
{
    // Each row gives type, properties, toggle, wrapped and scene in that order; rows that stop
    // after the toggle are unwrapped and have no shared scene. A toggle must yield different
    // values for the two states of root.flip, as with Slider, which goes from 0.2 to 0.8. The
    // month bindings wrap with % 12 to stay within 0 to 11: instance 11 shows month 11, then (11 +
    // 1) % 12 = 0 after the flip. For the TreeViewDelegate, instance 4 gets depth 4 % 3 = 1 and,
    // being even, has children.
    static const QList<ControlCase> cases = {
        { QStringLiteral("AbstractButton"), QStringLiteral("text: \"Button\"; checkable: true"),
            QStringLiteral("checked: root.flip") },
        { QStringLiteral("BusyIndicator"), QString(), QStringLiteral("running: root.flip") },
        { QStringLiteral("Button"), QStringLiteral("text: \"Button \" + index; checkable: true"),
            QStringLiteral("checked: root.flip") },
        { QStringLiteral("ButtonGroup"), QString(), QStringLiteral("exclusive: !root.flip"), true },
        { QStringLiteral("CheckBox"), QStringLiteral("text: \"Check \" + index"),
            QStringLiteral("checked: root.flip") },
        { QStringLiteral("CheckDelegate"), QStringLiteral("text: \"Check \" + index; width: 200"),
            QStringLiteral("checked: root.flip") },
        { QStringLiteral("ComboBox"), QStringLiteral("model: [\"One\", \"Two\", \"Three\"]"),
            QStringLiteral("currentIndex: root.flip ? 1 : 0") },
        { QStringLiteral("Container"), QString(), QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("Control"), QString(), QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("DelayButton"), QStringLiteral("text: \"Delay\""), QStringLiteral("checked: root.flip") },
        { QStringLiteral("Dial"), QString(), QStringLiteral("value: root.flip ? 0.8 : 0.2") },
        { QStringLiteral("Dialog"), QStringLiteral("title: \"Dialog\""), QStringLiteral("enabled: !root.flip"), true },
        { QStringLiteral("DialogButtonBox"),
            QStringLiteral("standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel"),
            QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("Drawer"), QString(), QStringLiteral("enabled: !root.flip"), true },
        { QStringLiteral("Frame"), QStringLiteral("width: 60; height: 30"), QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("GroupBox"), QStringLiteral("width: 80; height: 50"),
            QStringLiteral("title: root.flip ? \"Flipped\" : \"Group\"") },
        { QStringLiteral("HorizontalHeaderView"), QStringLiteral("width: 100; height: 20"),
            QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("ItemDelegate"), QStringLiteral("text: \"Item \" + index; width: 200"),
            QStringLiteral("highlighted: root.flip") },
        { QStringLiteral("Label"), QString(),
            QStringLiteral("text: root.flip ? \"Flipped \" + index : \"Label \" + index") },
        { QStringLiteral("Menu"), QString(), QStringLiteral("enabled: !root.flip"), true },
        { QStringLiteral("MenuBar"), QString(), QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("MenuBarItem"), QStringLiteral("text: \"File\""), QStringLiteral("highlighted: root.flip") },
        { QStringLiteral("MenuItem"), QStringLiteral("text: \"Item \" + index; checkable: true; width: 200"),
            QStringLiteral("checked: root.flip") },
        { QStringLiteral("MenuSeparator"), QStringLiteral("width: 100"), QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("MobileTextActionsToolBar"), QString(), QStringLiteral("enabled: !root.flip"), true },
        { QStringLiteral("Page"), QStringLiteral("width: 60; height: 30"), QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("PageIndicator"), QStringLiteral("count: 5"),
            QStringLiteral("currentIndex: root.flip ? 3 : 0") },
        { QStringLiteral("Pane"), QStringLiteral("width: 60; height: 30"), QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("Popup"), QString(), QStringLiteral("enabled: !root.flip"), true },
        { QStringLiteral("ProgressBar"), QString(), QStringLiteral("value: root.flip ? 0.8 : 0.2") },
        { QStringLiteral("RadioButton"), QStringLiteral("text: \"Radio \" + index"),
            QStringLiteral("checked: root.flip") },
        { QStringLiteral("RadioDelegate"), QStringLiteral("text: \"Radio \" + index; width: 200"),
            QStringLiteral("checked: root.flip") },
        { QStringLiteral("RangeSlider"), QStringLiteral("second.value: 0.8"),
            QStringLiteral("first.value: root.flip ? 0.4 : 0.1") },
        { QStringLiteral("RoundButton"), QStringLiteral("text: \"R\"; checkable: true"),
            QStringLiteral("checked: root.flip") },
        { QStringLiteral("ScrollBar"), QStringLiteral("size: 0.3; height: 80; policy: ScrollBar.AlwaysOn"),
            QStringLiteral("position: root.flip ? 0.5 : 0") },
        { QStringLiteral("ScrollIndicator"), QStringLiteral("size: 0.3; height: 80; active: true"),
            QStringLiteral("position: root.flip ? 0.5 : 0") },
        { QStringLiteral("ScrollView"), QStringLiteral("width: 60; height: 40"),
            QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("Slider"), QString(), QStringLiteral("value: root.flip ? 0.8 : 0.2") },
        { QStringLiteral("SpinBox"), QString(), QStringLiteral("value: root.flip ? 5 : 1") },
        { QStringLiteral("SplitView"), QStringLiteral("width: 60; height: 30"), QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("StackView"), QStringLiteral("width: 60; height: 30"), QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("SwipeDelegate"), QStringLiteral("text: \"Swipe \" + index; width: 200"),
            QStringLiteral("highlighted: root.flip") },
        { QStringLiteral("SwipeView"), QStringLiteral("width: 60; height: 30"), QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("Switch"), QStringLiteral("text: \"Switch \" + index"), QStringLiteral("checked: root.flip") },
        { QStringLiteral("SwitchDelegate"), QStringLiteral("text: \"Switch \" + index; width: 200"),
            QStringLiteral("checked: root.flip") },
        { QStringLiteral("TabBar"), QStringLiteral("width: 120"), QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("TabButton"), QStringLiteral("text: \"Tab \" + index; width: 80"),
            QStringLiteral("checked: root.flip") },
        { QStringLiteral("TextArea"), QString(), QStringLiteral("text: root.flip ? \"Flipped\" : \"Text \" + index") },
        { QStringLiteral("TextField"), QString(), QStringLiteral("text: root.flip ? \"Flipped\" : \"Text \" + index") },
        { QStringLiteral("ToolBar"), QStringLiteral("width: 60"), QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("ToolButton"), QStringLiteral("text: \"Tool\"; checkable: true"),
            QStringLiteral("checked: root.flip") },
        { QStringLiteral("ToolSeparator"), QString(), QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("ToolTip"), QStringLiteral("text: \"Tip\""), QStringLiteral("enabled: !root.flip"), true },
        { QStringLiteral("Tumbler"), QStringLiteral("model: 10"), QStringLiteral("currentIndex: root.flip ? 5 : 0") },
        { QStringLiteral("VerticalHeaderView"), QStringLiteral("width: 20; height: 100"),
            QStringLiteral("enabled: !root.flip") },
        { QStringLiteral("TreeViewDelegate"),
            QStringLiteral("required property int index; treeView: benchTree; isTreeNode: true; "
                           "hasChildren: index % 2 === 0; depth: index % 3; current: false; selected: false; "
                           "row: index; model: ({ display: \"Folder \" + index }); width: 200"),
            QStringLiteral("expanded: root.flip"), false,
            QStringLiteral("    TreeView { id: benchTree; width: 10; height: 10 }\n") },
        { QStringLiteral("SelectionRectangle"), QStringLiteral("target: benchTable"),
            QStringLiteral("enabled: !root.flip"), false,
            QStringLiteral("    TableView { id: benchTable; width: 10; height: 10 }\n") },
        { QStringLiteral("MonthGrid"), QStringLiteral("year: 2026"),
            QStringLiteral("month: (index + (root.flip ? 1 : 0)) % 12") },
        { QStringLiteral("DayOfWeekRow"), QString(),
            QStringLiteral("locale: Qt.locale(root.flip ? \"en_US\" : \"en_GB\")") },
        { QStringLiteral("WeekNumberColumn"), QStringLiteral("year: 2026"),
            QStringLiteral("month: (index + (root.flip ? 1 : 0)) % 12") },
    };
    // Handing out the same static list on each call matters to the search in controlCases(), which
    // takes its begin and end from separate calls. Returning a fresh list by value would leave it
    // comparing iterators of different containers.
    return cases;
}

} // namespace

// The list is driven by the style's type names, not by the rows above: a row whose type is not
// among those names has no effect, while a name without a row is still measured. With no
// --controls given, main() takes its controls from here in this order.
const QList<ControlCase> &controlCases()
{
    // The lambda is called on the spot, so the whole join runs once, on the first call, and its
    // result can be const. C++ guarantees that this initialization happens a single time even if
    // several threads arrive together.
    static const QList<ControlCase> cases = [] {
        // A window of its own, it cannot stand in a scene.
        const QStringList notMeasured = { QStringLiteral("ApplicationWindow") };
        // The macro has to expand to a string literal, since QStringLiteral accepts nothing else.
        // Empty pieces are dropped, so "Button,,Dial," gives just Button and Dial. Names are not
        // trimmed: a space beside a comma would stay in the name and keep it from matching its
        // row.
        QStringList types = QStringLiteral(CORAVEL_STYLE_TYPES).split(QLatin1Char(','), Qt::SkipEmptyParts);
        // Sorting makes the order independent of how the names are listed. That order decides
        // which controls main() puts together in one batch when it measures them all.
        types.sort();
        // Filled completely before anyone can see it, so no pointer from findCase() can be
        // invalidated by an append that reallocates.
        QList<ControlCase> list;
        // std::as_const keeps the range-for from calling the non-const begin(), which could detach
        // the list. A name that occurs twice would produce two entries here.
        for (const QString &type : std::as_const(types)) {
            // Leaving the type out also makes findCase() return null for it. That is why main()
            // names ApplicationWindow explicitly where the soak accepts it, and appends it to the
            // controls itself.
            if (notMeasured.contains(type))
                continue;
            // The match is exact and case-sensitive. A misspelled type in a row raises no error:
            // the row is passed over and the control falls through to the default below.
            const auto row = std::find_if(builtOtherwise().cbegin(), builtOtherwise().cend(),
                [&type](const ControlCase &c) { return c.type == type; });
            // A matching row is copied, so the hand-written table stays as it is. The default has
            // no properties and goes from enabled to disabled when root.flip turns true. It also
            // leaves wrapped false, so a new type that is not an Item needs a row of its own with
            // wrapped set to true.
            list.append(row != builtOtherwise().cend()
                    ? *row
                    : ControlCase { type, QString(), QStringLiteral("enabled: !root.flip") });
        }
        return list;
    }();
    return cases;
}

// Null means that the name is not a measurable control, which main() reports as a usage error. The
// pointer refers to an element of the static list: callers must not delete it.
const ControlCase *findCase(const QString &type)
{
    // The loop variable has to be a reference. Its address is returned, and with a copy per
    // iteration that address would dangle as soon as the function returned.
    for (const ControlCase &c : controlCases())
        if (c.type == type)
            return &c;
    return nullptr;
}

namespace {

// Produces the QML lines for the entries of a Menu, numbered from 0: a count of 3 gives "Item 0",
// "Item 1" and "Item 2". Each line ends in a newline, so the brace that closes the Menu in the
// scene text lands on a line of its own.
QString menuItems(int count)
{
    // Stays empty for a count of zero or less, which would leave a Menu without entries but still
    // valid QML.
    QString items;
    for (int i = 0; i < count; ++i)
        items += QStringLiteral("        MenuItem { text: \"Item %1\" }\n").arg(i);
    return items;
}

} // namespace

// Table order is the order in which the help text lists the scenes and in which "all" selects
// them. Names must not contain a comma, because main() splits and joins lists of them on commas,
// and must not be "all" or "none", which it treats as keywords.
const QList<ScenarioCase> &scenarioCases()
{
    // Each row gives name, description, needed types, kind and source. The needed types are
    // compared with those in the style's qmldir, and one that is absent makes main() skip the
    // scene; startup lists none, so it is not skipped that way. The name "startup" is also spelled
    // out in main() and runCallgrind(), which give that scene its own process, so renaming it here
    // alone would break that. In the Menu sources, %1 is replaced by the text from menuItems().
    static const QList<ScenarioCase> cases = {
        { QStringLiteral("startup"),
            QStringLiteral("a window with one of each control: from loading to the first frame, in a new process"), {},
            ScenarioCase::Startup, QString() },
        { QStringLiteral("busy-frames"), QStringLiteral("100 running BusyIndicators: CPU per frame"),
            { QStringLiteral("BusyIndicator") }, ScenarioCase::Frames,
            QStringLiteral("Flow { anchors.fill: parent\n"
                           "    Repeater { model: 100; BusyIndicator { running: true } } }") },
        { QStringLiteral("progress-frames"), QStringLiteral("100 indeterminate ProgressBars: CPU per frame"),
            { QStringLiteral("ProgressBar") }, ScenarioCase::Frames,
            QStringLiteral("Flow { anchors.fill: parent\n"
                           "    Repeater { model: 100; ProgressBar { indeterminate: true } } }") },
        { QStringLiteral("popup-cycle"), QStringLiteral("Popup opened and closed"), { QStringLiteral("Popup") },
            ScenarioCase::PopupCycle,
            QStringLiteral("Popup { objectName: \"subject\"; x: 100; y: 100; width: 200; height: 120\n"
                           "    Text { text: \"Popup\" } }") },
        { QStringLiteral("dialog-cycle"), QStringLiteral("Dialog with Ok and Cancel opened and closed"),
            { QStringLiteral("Dialog"), QStringLiteral("DialogButtonBox"), QStringLiteral("Button") },
            ScenarioCase::PopupCycle,
            QStringLiteral("Dialog { objectName: \"subject\"; title: \"Dialog\"; x: 100; y: 100\n"
                           "    standardButtons: Dialog.Ok | Dialog.Cancel\n"
                           "    Text { text: \"Are you sure?\" } }") },
        { QStringLiteral("drawer-cycle"), QStringLiteral("Drawer opened and closed"), { QStringLiteral("Drawer") },
            ScenarioCase::PopupCycle,
            QStringLiteral("Drawer { objectName: \"subject\"; width: 240; height: root.height }") },
        // The same delay, none, in every style: ours waits 700 ms by default, Qt's styles not at
        // all, and a process woken after such a wait does its first work at a fraction of its
        // speed (cold caches, a clock turned down), which would weigh a cold show against a warm one.
        { QStringLiteral("tooltip-cycle"), QStringLiteral("ToolTip shown and hidden"), { QStringLiteral("ToolTip") },
            ScenarioCase::PopupCycle,
            QStringLiteral("Item { x: 100; y: 100; width: 80; height: 30\n"
                           "    ToolTip { objectName: \"subject\"; text: \"A tool tip\"; delay: 0 } }") },
        { QStringLiteral("menu-cycle"), QStringLiteral("Menu of 3 items opened and closed"),
            { QStringLiteral("Menu"), QStringLiteral("MenuItem") }, ScenarioCase::PopupCycle,
            QStringLiteral("Menu { objectName: \"subject\"; x: 100; y: 100\n%1}").arg(menuItems(3)) },
        { QStringLiteral("textarea-typing"),
            QStringLiteral("TextArea of 10,000 lines in a Flickable: time per typed character"),
            { QStringLiteral("TextArea") }, ScenarioCase::Typing,
            QStringLiteral("Flickable { id: flickable; width: 600; height: 400\n"
                           "    TextArea.flickable: TextArea {\n"
                           "        objectName: \"subject\"\n"
                           "        Component.onCompleted: {\n"
                           "            var lines = []\n"
                           "            for (var i = 0; i < 10000; ++i)\n"
                           "                lines.push(\"Line \" + i + \" of the text area's content\")\n"
                           "            text = lines.join(\"\\n\")\n"
                           "            cursorPosition = 0\n"
                           "        } } }") },
        { QStringLiteral("menu10"), QStringLiteral("Menu of 10 items: create, open, scroll"),
            { QStringLiteral("Menu"), QStringLiteral("MenuItem") }, ScenarioCase::OpenAndScroll,
            QStringLiteral("Menu { objectName: \"subject\"; x: 100; y: 100\n%1}").arg(menuItems(10)) },
        { QStringLiteral("combo10"), QStringLiteral("ComboBox of 10 entries: create, open, scroll"),
            { QStringLiteral("ComboBox") }, ScenarioCase::OpenAndScroll,
            QStringLiteral("ComboBox { objectName: \"subject\"; x: 100; y: 100; model: 10 }") },
        { QStringLiteral("combo10000"), QStringLiteral("ComboBox of 10,000 entries: create, open, scroll"),
            { QStringLiteral("ComboBox") }, ScenarioCase::OpenAndScroll,
            QStringLiteral("ComboBox { objectName: \"subject\"; x: 100; y: 100; model: 10000 }") },
    };
    return cases;
}

// Besides checking names, main() uses this to read a scene's needs and dereferences the result
// directly. That relies on each name having come from the table or having passed this lookup
// earlier.
const ScenarioCase *findScenario(const QString &name)
{
    for (const ScenarioCase &c : scenarioCases())
        if (c.name == name)
            return &c;
    // Reached for names that differ only in case too, such as "Startup" for "startup".
    return nullptr;
}
