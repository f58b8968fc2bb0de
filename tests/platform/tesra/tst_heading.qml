import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tesra as Tesra

// Tesra.Heading: a label whose size steps down from level 1 to level 5.
TestCase {
    id: testCase
    name: "Heading"
    when: windowShown
    width: 400
    height: 400

    Component {
        id: headingComponent
        Tesra.Heading {
            text: "Section heading"
        }
    }

    function init() {
        failOnWarning(/.*/)
    }

    function test_levelsStepDown() {
        const base = Tesra.Theme.defaultFont.pointSize
        let previous = null
        for (let level = 1; level <= 5; ++level) {
            const heading = createTemporaryObject(headingComponent, testCase, { level: level })
            verify(heading.font.pointSize >= base, "level " + level + " is not smaller than body text")
            compare(heading.font.weight, Font.DemiBold)
            if (previous) {
                verify(heading.font.pointSize < previous.font.pointSize, "level " + level + " is smaller")
                verify(heading.implicitHeight <= previous.implicitHeight)
                verify(heading.implicitWidth < previous.implicitWidth)
            }
            previous = heading
        }
        compare(previous.font.pointSize, base)
    }

    function test_levelsOutOfRange() {
        const first = createTemporaryObject(headingComponent, testCase, { level: 1 })
        const last = createTemporaryObject(headingComponent, testCase, { level: 5 })
        compare(createTemporaryObject(headingComponent, testCase, { level: 0 }).font.pointSize, first.font.pointSize)
        compare(createTemporaryObject(headingComponent, testCase, { level: 9 }).font.pointSize, last.font.pointSize)
    }

    function test_isALabel() {
        const heading = createTemporaryObject(headingComponent, testCase, { level: 2, padding: 10, bottomPadding: 0 })
        verify(heading instanceof Label)
        compare(heading.color, heading.Tesra.Theme.textColor)
        compare(heading.implicitWidth, heading.contentWidth + 20)
        compare(heading.implicitHeight, heading.contentHeight + 10)

        heading.elide = Label.ElideRight
        heading.width = 40
        verify(heading.truncated)
    }

    function test_levelChangesSize() {
        const heading = createTemporaryObject(headingComponent, testCase, { level: 4 })
        const before = heading.implicitHeight
        heading.level = 1
        verify(heading.implicitHeight > before)
    }
}
