// The colour schemes: every set gives every colour, and text stays readable on its background.
#include "colorutils.h"
#include "palette.h"
#include "theme.h"

#include <QGuiApplication>
#include <QPalette>
#include <QtTest>

#include <cmath>

using Tesra::Palette;
using Tesra::Role;

// Checks the colours that the shared Tesra::Palette hands out, and the QPalette the application
// gets from it. The row-driven tests pick a scheme and then a colour set or palette group, read
// colours back and hold them to contrast ratios. The other tests cover switching schemes, the
// signal that goes with it and the colour helpers. Since the palette is one process-wide object, a
// scheme set in one test would carry into the next. The tests therefore rely on cleanup to start
// from the light scheme.
class PaletteTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and after each data row, also when one fails halfway. The
    // schemes test needs it: it expects "light" before its first successful switch and counts
    // changes from there.
    void cleanup() { Palette::instance()->setScheme(QStringLiteral("light")); }

    void contrast_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("colorSet");
        // Indexed by the colour set's number, so this needs a name for each of the
        // Tesra::ColorSetCount sets, in numeric order. The names only label the rows; the test
        // itself gets the number. highContrast_data has the same table, to be kept in step.
        const char *sets[] = { "Window", "Button", "View", "Selection", "Tooltip", "Header" };
        for (const char *scheme : { "light", "dark" })
            for (int set = 0; set < Tesra::ColorSetCount; ++set)
                QTest::addRow("%s %s", scheme, sets[set]) << QString::fromLatin1(scheme) << set;
    }

    void contrast()
    {
        QFETCH(QString, scheme);
        QFETCH(int, colorSet);
        Palette *palette = Palette::instance();
        QVERIFY(palette->setScheme(scheme));
        // Validity comes first because an invalid QColor still reports red, green and blue as 0. A
        // missing colour would look like black in the checks below and could pass against a light
        // background.
        for (int role = 0; role < int(Role::Count); ++role)
            QVERIFY(palette->color(colorSet, Role(role), false).isValid());
        const QColor text = palette->color(colorSet, Role::Text, false);
        const QColor background = palette->color(colorSet, Role::Background, false);
        const QColor alternate = palette->color(colorSet, Role::AlternateBackground, false);
        QVERIFY2(::Tesra::contrastRatio(text, background) >= 4.5,
            qPrintable(QString::number(::Tesra::contrastRatio(text, background))));
        QVERIFY2(::Tesra::contrastRatio(text, alternate) >= 4.5,
            qPrintable(QString::number(::Tesra::contrastRatio(text, alternate))));
        // A set's highlight has its own text colour, so that pair is measured by itself; the
        // ordinary text colour is not required to read on the highlight here.
        const QColor highlight = palette->color(colorSet, Role::Highlight, false);
        const QColor highlightedText = palette->color(colorSet, Role::HighlightedText, false);
        QVERIFY2(::Tesra::contrastRatio(highlightedText, highlight) >= 4.5,
            qPrintable(QString::number(::Tesra::contrastRatio(highlightedText, highlight))));
        // Disabled text is dimmer than enabled text, but still tells itself from the background.
        const QColor disabledText = palette->color(colorSet, Role::Text, true);
        // Both bounds are taken against the enabled background. With enabled text at 12:1, for
        // example, disabled text may lie anywhere from 2:1 up to just under 12:1.
        QVERIFY(::Tesra::contrastRatio(disabledText, background) < ::Tesra::contrastRatio(text, background));
        QVERIFY(::Tesra::contrastRatio(disabledText, background) >= 2.0);
    }

    void highContrast_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("colorSet");
        const char *sets[] = { "Window", "Button", "View", "Selection", "Tooltip", "Header" };
        for (const char *scheme : { "high-contrast", "high-contrast-dark" })
            for (int set = 0; set < Tesra::ColorSetCount; ++set)
                QTest::addRow("%s %s", scheme, sets[set]) << QString::fromLatin1(scheme) << set;
    }

    // Text at 7:1 on whatever it is drawn on, disabled text at 4.5:1, and the colours of
    // outlines, rings and highlights at 3:1 against the backgrounds, enabled and disabled.
    void highContrast()
    {
        QFETCH(QString, scheme);
        QFETCH(int, colorSet);
        Palette *palette = Palette::instance();
        QVERIFY(palette->setScheme(scheme));
        QCOMPARE(palette->scheme(), scheme);
        // A failed QVERIFY2 returns from the function it stands in, which here is the lambda. The
        // loops below go on after a failure, so the remaining pairs of the row are still checked.
        auto expect = [](const char *what, const QColor &a, const QColor &b, double least) {
            const double ratio = ::Tesra::contrastRatio(a, b);
            QVERIFY2(ratio >= least,
                qPrintable(QStringLiteral("%1: %2 on %3 is %4:1, below %5:1")
                               .arg(QLatin1String(what), a.name(), b.name())
                               .arg(ratio, 0, 'f', 2)
                               .arg(least)));
        };
        for (bool disabled : { false, true }) {
            // Reads a role in the state of the current pass, so that text and ground are compared
            // both enabled or both disabled. Calls that need a fixed state go to the palette
            // directly.
            auto c = [&](Role role) { return palette->color(colorSet, role, disabled); };
            const double text = disabled ? 4.5 : 7.0;
            for (Role ground : { Role::Background, Role::AlternateBackground }) {
                expect("text", c(Role::Text), c(ground), text);
                // Role::DisabledText is read from the enabled colours in both passes, unlike
                // Role::Text, which follows the pass. It has to reach 4.5:1 on the enabled grounds
                // and on the disabled ones.
                expect("disabled text", palette->color(colorSet, Role::DisabledText, false), c(ground), 4.5);
                for (Role accent : { Role::Focus, Role::Hover, Role::Highlight })
                    expect("accent", c(accent), c(ground), 3.0);
            }
            expect("link", c(Role::Link), c(Role::Background), text);
            expect("highlighted text", c(Role::HighlightedText), c(Role::Highlight), text);
            if (disabled || colorSet == TesraTheme::Selection)
                continue;
            // A hovered row: the hover colour at 30 % over the background, text on it.
            QColor hovered = c(Role::Hover);
            const QColor background = c(Role::Background);
            // Each component moves 30 % of the way from the background to the hover colour, as
            // drawing it at opacity 0.3 would do. A background of 1.0 and a hover of 0.2 give 1.0
            // + (0.2 - 1.0) * 0.3 = 0.76.
            hovered = QColor::fromRgbF(background.redF() + (hovered.redF() - background.redF()) * 0.3,
                background.greenF() + (hovered.greenF() - background.greenF()) * 0.3,
                background.blueF() + (hovered.blueF() - background.blueF()) * 0.3);
            expect("text on hover", c(Role::Text), hovered, 7.0);
        }
    }

    void schemes()
    {
        Palette *palette = Palette::instance();
        QSignalSpy changed(palette, &Palette::schemeChanged);
        // An unknown name is refused with false and leaves the current scheme in place. It must
        // not emit schemeChanged either, or the count of 1 after the switch to dark would be off.
        QVERIFY(!palette->setScheme(QStringLiteral("sepia")));
        QCOMPARE(palette->scheme(), QStringLiteral("light"));
        QVERIFY(palette->setScheme(QStringLiteral("dark")));
        QCOMPARE(changed.size(), 1);
        // Setting the scheme already in use succeeds but emits nothing, so the count stays at 1.
        QVERIFY(palette->setScheme(QStringLiteral("dark")));
        QCOMPARE(changed.size(), 1);
        TesraColorUtils utils;
        QCOMPARE(utils.brightnessForColor(palette->color(TesraTheme::Window, Role::Background, false)),
            TesraColorUtils::Dark);
        QVERIFY(palette->setScheme(QStringLiteral("light")));
        QCOMPARE(utils.brightnessForColor(palette->color(TesraTheme::Window, Role::Background, false)),
            TesraColorUtils::Light);
        QVERIFY(Palette::schemes().contains(QStringLiteral("high-contrast")));
        QVERIFY(Palette::schemes().contains(QStringLiteral("high-contrast-dark")));
        QVERIFY(palette->setScheme(QStringLiteral("high-contrast")));
        QCOMPARE(utils.brightnessForColor(palette->color(TesraTheme::Window, Role::Background, false)),
            TesraColorUtils::Light);
        QVERIFY(palette->setScheme(QStringLiteral("high-contrast-dark")));
        QCOMPARE(utils.brightnessForColor(palette->color(TesraTheme::Window, Role::Background, false)),
            TesraColorUtils::Dark);
        // One signal for each real change: dark, light, high-contrast and high-contrast-dark. The
        // refused name and the repeated dark add none.
        QCOMPARE(changed.size(), 4);
    }

    void qtPaletteFollowsTheScheme()
    {
        // What reads Qt's palette (the delay button's fill) sees the same scheme.
        Palette *palette = Palette::instance();
        // Dark comes first because the test starts in the light scheme. In this order both passes
        // are real changes, and the second shows that the application palette also follows the way
        // back.
        for (const char *scheme : { "dark", "light" }) {
            QVERIFY(palette->setScheme(QString::fromLatin1(scheme)));
            // Fetched anew in each pass: QPalette is a value, and a copy taken before the switch
            // would keep the old colours.
            const QPalette qt = QGuiApplication::palette();
            QCOMPARE(qt.color(QPalette::Button), palette->color(TesraTheme::Button, Role::Background, false));
            QCOMPARE(qt.color(QPalette::ButtonText), palette->color(TesraTheme::Button, Role::Text, false));
            QCOMPARE(qt.color(QPalette::Window), palette->color(TesraTheme::Window, Role::Background, false));
            // Disabled text is the set's disabled colour, darkened or lightened a little where
            // that alone would not read at 4.5:1.
            const QColor disabledText = palette->color(TesraTheme::Window, Role::Text, true);
            const QColor qtDisabledText = qt.color(QPalette::Disabled, QPalette::WindowText);
            // Lightness runs from 0 to 1, so the adjustment must stay under 0.05: a disabled
            // colour at 0.50 may become 0.54 but not 0.56.
            QVERIFY2(std::abs(qtDisabledText.lightnessF() - disabledText.lightnessF()) < 0.05,
                qPrintable(qtDisabledText.name() + QLatin1String(" ") + disabledText.name()));
            QVERIFY(::Tesra::contrastRatio(qtDisabledText, qt.color(QPalette::Disabled, QPalette::Window)) >= 4.5);
        }
    }

    // Qt's own components (Qt Quick Dialogs, delegates of Qt's styles, plain text items) read
    // every role: each text role reads at 4.5:1 on each background it is drawn on, in every
    // group, and no role is left at Qt's defaults.
    void qtPaletteContrast_data()
    {
        QTest::addColumn<QString>("scheme");
        // The group travels as an int and is cast back to QPalette::ColorGroup in the test.
        QTest::addColumn<int>("group");
        for (const char *scheme : { "light", "dark" }) {
            QTest::addRow("%s active", scheme) << QString::fromLatin1(scheme) << int(QPalette::Active);
            QTest::addRow("%s inactive", scheme) << QString::fromLatin1(scheme) << int(QPalette::Inactive);
            QTest::addRow("%s disabled", scheme) << QString::fromLatin1(scheme) << int(QPalette::Disabled);
        }
    }

    void qtPaletteContrast()
    {
        QFETCH(QString, scheme);
        QFETCH(int, group);
        QVERIFY(Palette::instance()->setScheme(scheme));
        const QPalette qt = QGuiApplication::palette();
        const auto g = QPalette::ColorGroup(group);
        auto c = [&qt, g](QPalette::ColorRole role) { return qt.color(g, role); };
        // Qt's file dialog marks its current row with a 15 % blend of Highlight into Light
        // (into Midlight while pressed) and writes HighlightedText on it.
        auto blend = [](const QColor &a, const QColor &b, double ratio) {
            // A ratio of 0 gives a and 1 gives b, so the ground colour goes first. With Light at
            // 0.9 and Highlight at 0.3, a ratio of 0.15 gives 0.9 - 0.6 * 0.15 = 0.81.
            return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * ratio,
                a.greenF() + (b.greenF() - a.greenF()) * ratio, a.blueF() + (b.blueF() - a.blueF()) * ratio);
        };
        const struct
        {
            const char *what;
            QColor text;
            QColor background;
        } pairs[] = {
            { "WindowText on Window", c(QPalette::WindowText), c(QPalette::Window) },
            { "WindowText on Light", c(QPalette::WindowText), c(QPalette::Light) },
            { "Text on Base", c(QPalette::Text), c(QPalette::Base) },
            { "Text on AlternateBase", c(QPalette::Text), c(QPalette::AlternateBase) },
            { "Text on Light", c(QPalette::Text), c(QPalette::Light) },
            { "Text on Midlight", c(QPalette::Text), c(QPalette::Midlight) },
            { "PlaceholderText on Base", c(QPalette::PlaceholderText), c(QPalette::Base) },
            { "ButtonText on Button", c(QPalette::ButtonText), c(QPalette::Button) },
            { "BrightText on Dark", c(QPalette::BrightText), c(QPalette::Dark) },
            { "BrightText on Shadow", c(QPalette::BrightText), c(QPalette::Shadow) },
            { "HighlightedText on Highlight", c(QPalette::HighlightedText), c(QPalette::Highlight) },
            { "HighlightedText on the current row", c(QPalette::HighlightedText),
                blend(c(QPalette::Light), c(QPalette::Highlight), 0.15) },
            { "HighlightedText on the pressed current row", c(QPalette::HighlightedText),
                blend(c(QPalette::Midlight), c(QPalette::Highlight), 0.15) },
            { "ToolTipText on ToolTipBase", c(QPalette::ToolTipText), c(QPalette::ToolTipBase) },
            { "Link on Window", c(QPalette::Link), c(QPalette::Window) },
            { "Link on Base", c(QPalette::Link), c(QPalette::Base) },
            { "LinkVisited on Window", c(QPalette::LinkVisited), c(QPalette::Window) },
            { "LinkVisited on Base", c(QPalette::LinkVisited), c(QPalette::Base) },
        };
        for (const auto &pair : pairs) {
            // A disabled list has no marked or pressed rows.
            if (g == QPalette::Disabled && pair.text == c(QPalette::Text)
                && (pair.background == c(QPalette::Light) || pair.background == c(QPalette::Midlight)))
                continue;
            const double ratio = ::Tesra::contrastRatio(pair.text, pair.background);
            // Here a failure leaves the test function itself, so pairs further down the table and
            // the shade checks are not reached until this one passes.
            QVERIFY2(ratio >= 4.5,
                qPrintable(QStringLiteral("%1: %2 on %3 is %4:1")
                               .arg(QLatin1String(pair.what), pair.text.name(), pair.background.name())
                               .arg(ratio)));
        }
        // The bevel shades are in order around the button colour, and the light scheme's are
        // light and the dark scheme's dark.
        const bool dark = scheme == QLatin1String("dark");
        // Comparing the two truth values tests both directions at once: the luminance must be
        // below 0.2 in the dark scheme and at least 0.2 in the light one.
        QCOMPARE(Tesra::relativeLuminance(c(QPalette::Window)) < 0.2, dark);
        QCOMPARE(Tesra::relativeLuminance(c(QPalette::Light)) < 0.2, dark);
        // Dark must be strictly darker than the button in both schemes, while Shadow may equal
        // Dark. For Midlight and Mid only a difference is required, not a direction.
        QVERIFY(Tesra::relativeLuminance(c(QPalette::Dark)) < Tesra::relativeLuminance(c(QPalette::Button)));
        QVERIFY(Tesra::relativeLuminance(c(QPalette::Shadow)) <= Tesra::relativeLuminance(c(QPalette::Dark)));
        QVERIFY(c(QPalette::Midlight) != c(QPalette::Button));
        QVERIFY(c(QPalette::Mid) != c(QPalette::Midlight));
        // A visited link tells itself from a fresh one.
        if (g != QPalette::Disabled)
            QVERIFY(c(QPalette::LinkVisited) != c(QPalette::Link));
    }

    void qtPaletteHasEveryRole()
    {
        // None of the roles is left at what Qt would use without a platform: in the dark scheme
        // every one differs from the light scheme's.
        QVERIFY(Palette::instance()->setScheme(QStringLiteral("light")));
        // A copy, so it keeps the light colours when the scheme changes on the next line.
        const QPalette light = QGuiApplication::palette();
        QVERIFY(Palette::instance()->setScheme(QStringLiteral("dark")));
        const QPalette dark = QGuiApplication::palette();
        for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
            // A role belongs in this list only if its colour differs between the two schemes in
            // all three groups. BrightText and Shadow are not listed; qtPaletteContrast covers
            // them.
            for (QPalette::ColorRole role :
                { QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::AlternateBase, QPalette::Text,
                    QPalette::PlaceholderText, QPalette::Button, QPalette::ButtonText, QPalette::Light,
                    QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Highlight, QPalette::HighlightedText,
                    QPalette::Link, QPalette::LinkVisited, QPalette::ToolTipBase, QPalette::ToolTipText }) {
                QVERIFY2(light.color(group, role) != dark.color(group, role),
                    qPrintable(QStringLiteral("group %1 role %2").arg(int(group)).arg(int(role))));
                // A differing colour alone does not show where it came from; isBrushSet tells that
                // the role was set explicitly for this group.
                QVERIFY(light.isBrushSet(group, role));
            }
            // An inactive window looks like an active one.
            QCOMPARE(
                dark.color(QPalette::Inactive, QPalette::Highlight), dark.color(QPalette::Active, QPalette::Highlight));
        }
    }

    void colorUtils()
    {
        TesraColorUtils utils;
        QCOMPARE(utils.brightnessForColor(Qt::white), TesraColorUtils::Light);
        QCOMPARE(utils.brightnessForColor(Qt::black), TesraColorUtils::Dark);
        QCOMPARE(utils.linearInterpolation(Qt::black, Qt::white, 0.0), QColor(Qt::black));
        QCOMPARE(utils.linearInterpolation(Qt::black, Qt::white, 1.0), QColor(Qt::white));
        // The components are mixed as they stand, not weighted by alpha: weighting would keep red
        // at 200, since the start colour is fully transparent. Alpha comes to 127.5 and is
        // expected rounded up to 128.
        const QColor half = utils.linearInterpolation(QColor(0, 0, 0, 0), QColor(200, 100, 50, 255), 0.5);
        QCOMPARE(half.red(), 100);
        QCOMPARE(half.green(), 50);
        QCOMPARE(half.blue(), 25);
        QCOMPARE(half.alpha(), 128);
    }
};

// The palette tests need a running GUI application, which this macro's main creates before it runs
// the slots.
QTEST_MAIN(PaletteTest)
#include "tst_palette.moc"
