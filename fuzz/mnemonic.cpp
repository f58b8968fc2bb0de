// Mnemonic assignment over arbitrary Unicode labels and markup in two windows, with holders
// created, changed, moved between the windows and out of any, and destroyed mid-stream, and
// the queued assignment pass run at any point. For every holder, the rich-text label read
// back as rich text must show exactly the label's characters (markup in a label is shown,
// never interpreted), with at most the mnemonic character underlined, and the key sequence
// must name that character; no two holders in one window share a key.
#include "fuzzinput.h"
#include "mnemonicdata.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The label as a user sees it: "&&" is an ampersand, "&x" marks x (a letter or digit).
QString shownText(const QString &label)
{
    QString text;
    for (qsizetype i = 0; i < label.size(); ++i) {
        const QChar c = label.at(i);
        if (c == u'&' && i + 1 < label.size()) {
            const QChar next = label.at(i + 1);
            if (next == u'&' || (next.isLetterOrNumber() && !next.isSurrogate())) {
                text.append(next);
                ++i;
                continue;
            }
        }
        text.append(c);
    }
    return text;
}

// Characters Qt's text documents keep for themselves (frame and object markers among the
// non-characters): no rich text shows them as they are, whatever the label says.
bool reservedByQt(QChar c)
{
    return (c.unicode() >= 0xFDD0 && c.unicode() <= 0xFDEF) || c.unicode() >= 0xFFFC;
}

// What must be shown one for one: rich text lays white space out as HTML does (runs become one
// space, line breaks paragraphs), so white space and Qt's reserved characters are left out.
QString visibleCharacters(const QString &text)
{
    QString result;
    for (const QChar c : text) {
        if (!c.isSpace() && !reservedByQt(c))
            result.append(c);
    }
    return result;
}

[[noreturn]] void fail(const char *what, const QString &label, const QString &detail)
{
    std::fprintf(stderr, "mnemonic: %s\n  label: %s\n  got:   %s\n", what, qPrintable(label), qPrintable(detail));
    std::abort();
}

void check(const TesraMnemonicData &holder)
{
    const QString label = holder.label();
    const QString rich = holder.richTextLabel();
    QTextDocument document;
    document.setHtml(rich);
    const QString shown = document.toPlainText();
    if (visibleCharacters(shown) != visibleCharacters(shownText(label))) {
        QString codes;
        for (const QChar c : shown)
            codes += QString::number(c.unicode(), 16) + u' ';
        codes += QStringLiteral("| ");
        for (const QChar c : shownText(label))
            codes += QString::number(c.unicode(), 16) + u' ';
        fail("the rich-text label does not show the label's characters", label, rich + u'\n' + codes);
    }

    QString underlined;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().fontUnderline())
                underlined += it.fragment().text();
        }
    }
    const QString sequence = holder.sequence();
    if (sequence.isEmpty()) {
        if (!underlined.isEmpty())
            fail("a character is underlined without a mnemonic", label, rich);
        return;
    }
    if (underlined.size() != 1)
        fail("not exactly one character underlined", label, rich);
    if (sequence != QStringLiteral("Alt+") + underlined.at(0).toUpper())
        fail("the key sequence does not name the underlined character", label, sequence);
}

QQuickWindow *windows[2] = { nullptr, nullptr };

// Labels as applications write them: markup, entities, ampersands in every position.
QString label(FuzzInput &in)
{
    static const char *const words[] = { "&File", "&&", "&", "Save &As...", "<b>&Bold</b>", "<img src=\"x.png\">",
        "&amp;", "&lt;&gt;", "<a href=\"file:///etc/passwd\">&Link</a>", "\xc3\x89&cole", "&\xcc\x81",
        "&\xf0\x9f\x98\x80", "Tab\tStop", "Line\nBreak", "&1", "&_" };
    if (in.byte() % 3 != 0)
        return in.text(40);
    QString text;
    const int parts = 1 + in.byte() % 4;
    for (int i = 0; i < parts; ++i)
        text += QString::fromUtf8(words[in.byte() % (sizeof words / sizeof *words)]);
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzInitApplication(argc, argv);
    for (QQuickWindow *&window : windows)
        window = new QQuickWindow;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzInput in(data, size);
    std::vector<std::unique_ptr<QQuickItem>> items;
    std::vector<TesraMnemonicData *> holders;
    while (!in.atEnd() && items.size() < 32) {
        const uint8_t op = in.byte();
        if (op % 4 != 0 || items.empty()) {
            // A new holder in a window, of some kind, enabled or not.
            auto item = std::make_unique<QQuickItem>(windows[in.byte() % 2]->contentItem());
            auto *holder = new TesraMnemonicData(item.get());
            holder->setControlType(TesraMnemonicData::ControlType(in.byte() % 3));
            holder->setEnabled(in.byte() % 5 != 0);
            holder->setLabel(label(in));
            holders.push_back(holder);
            items.push_back(std::move(item));
        } else {
            // A change to one that exists.
            const size_t index = in.byte() % holders.size();
            TesraMnemonicData *holder = holders.at(index);
            switch (in.byte() % 6) {
            case 0:
                holder->setLabel(label(in));
                break;
            case 1:
                holder->setEnabled(!holder->enabled());
                break;
            case 2:
                holder->setControlType(TesraMnemonicData::ControlType(in.byte() % 3));
                break;
            case 3: {
                // Into the other window, or out of any.
                const uint8_t where = in.byte() % 3;
                items.at(index)->setParentItem(where == 2 ? nullptr : windows[where]->contentItem());
                break;
            }
            case 4:
                // Gone mid-stream, with its holder.
                items.erase(items.begin() + index);
                holders.erase(holders.begin() + index);
                break;
            case 5:
                // The queued assignment pass.
                QCoreApplication::processEvents();
                break;
            }
        }
        if (in.byte() % 4 == 0) {
            for (const TesraMnemonicData *holder : holders)
                check(*holder);
        }
    }
    if (in.flag())
        QCoreApplication::processEvents();
    QSet<QString> sequences[2];
    for (size_t i = 0; i < holders.size(); ++i) {
        const TesraMnemonicData *holder = holders.at(i);
        check(*holder);
        const QString sequence = holder->sequence();
        QQuickWindow *window = items.at(i)->window();
        if (!window)
            continue;
        QSet<QString> &taken = sequences[window == windows[0] ? 0 : 1];
        if (!sequence.isEmpty() && taken.contains(sequence))
            fail("two holders in one window share a mnemonic", holder->label(), sequence);
        taken.insert(sequence);
    }
    items.clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
