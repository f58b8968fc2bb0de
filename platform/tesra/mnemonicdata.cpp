#include "mnemonicdata.h"

#include <QKeyEvent>
#include <QList>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QVariant>

#include <algorithm>
#include <utility>

// How mnemonics are chosen
//
// Every window has one registry of the holders whose items are in it; holders in different
// windows never see each other, and a holder whose item is in no window has no mnemonic. Only
// holders that take part (enabled, with a non-empty label) are given one, in two passes over
// them in a fixed order:
//   1. explicit markers: a holder whose label says "&x" gets x, unless a holder earlier in the
//      order claimed the same key explicitly;
//   2. everyone else, in the same order, takes the first free character among the first
//      letters or digits of the label's words, then among all its letters and digits.
// Keys compare case-insensitively ("s" and "S" are both Alt+S). A holder that finds no free
// character has no mnemonic and shows its label unmarked.
//
// Qt's own buttons (any Qt Quick Templates button: a delegate, a plain template control) take
// the key their text marks ("&Sync") themselves, without a holder. Those keys are taken too:
// no automatic choice lands on them, where two shortcuts of one key would leave the key doing
// nothing. The registry looks for such marks in its window's items once after holders arrive
// and again whenever Alt goes down, before any mnemonic can be typed, so that a button made or
// relabelled later is seen in time; a change moves the automatic choices at once.
//
// The order is by control type (dialog buttons, then menu items, then action elements: the
// controls a user reaches for in a dialog or an open menu choose first), then by creation, so
// the same window always gets the same assignment and older controls keep their keys when new
// ones appear.
//
// Work is lazy. A change that can affect other holders (a key holder leaving, being disabled or
// relabelled, a higher-ranked holder arriving) marks the registry dirty and queues one pass for
// the whole window; reading a result of a dirty registry runs the pass at once, but change
// signals are always sent from the queued pass, never from inside a reader's evaluation. The
// common case while a page is built, a new holder ranked after all others, takes its key
// directly without a pass.

namespace {

quint64 nextSerial = 0;

bool usable(QChar c)
{
    return c.isLetterOrNumber() && !c.isSurrogate();
}

QChar keyOf(QChar c)
{
    return c.toUpper();
}

using Order = std::pair<int, quint64>;

const char registryProperty[] = "_tesra_mnemonicRegistry";

enum Changed { SequenceChanged = 1, RichTextChanged = 2 };

} // namespace

class TesraMnemonicDataPrivate
{
public:
    QQuickItem *item = nullptr;
    QPointer<TesraMnemonicRegistry> registry;
    quint64 serial = 0;
    bool enabled = true;
    TesraMnemonicData::ControlType controlType = TesraMnemonicData::ActionElement;
    QString label;
    TesraMnemonicData::Parsed parsed;

    // The result; key is null while the holder has no mnemonic.
    QChar key;
    int pendingFlags = 0;
    QString sequence;
    QString richTextLabel;
};

class TesraMnemonicRegistry : public QObject
{
    Q_OBJECT

public:
    static TesraMnemonicRegistry *of(QQuickWindow *window)
    {
        if (auto *existing
            = qobject_cast<TesraMnemonicRegistry *>(window->property(registryProperty).value<QObject *>()))
            return existing;
        auto *registry = new TesraMnemonicRegistry(window);
        window->setProperty(registryProperty, QVariant::fromValue<QObject *>(registry));
        return registry;
    }

    void add(TesraMnemonicData *holder)
    {
        m_holders.insert(holder);
        holderChanged(holder, false);
        // Holders arrive in bursts while a page is built: one look at the window after it.
        if (!m_foreignCheckScheduled) {
            m_foreignCheckScheduled = true;
            QMetaObject::invokeMethod(this, &TesraMnemonicRegistry::checkForeignMarks, Qt::QueuedConnection);
        }
    }

    void remove(TesraMnemonicData *holder)
    {
        m_holders.remove(holder);
        // A holder without a key leaves the others as they are.
        if (!holder->d->key.isNull())
            invalidate();
    }

    // The holder's label, type or enabled state changed, or it has just arrived.
    void holderChanged(TesraMnemonicData *holder, bool hadKey)
    {
        if (!m_dirty && !hadKey) {
            if (!holder->takesPart()) {
                holder->d->pendingFlags |= holder->store(-1);
                holder->notify();
                return;
            }
            if (tryAppend(holder))
                return;
        }
        invalidate();
    }

    void ensure()
    {
        if (m_dirty)
            assign();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Alt comes before the key of any mnemonic: the last moment to see what the window's
        // own buttons mark now.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt)
            refreshForeignMarks(true);
        return QObject::eventFilter(watched, event);
    }

private:
    explicit TesraMnemonicRegistry(QQuickWindow *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

    static bool isTemplateButton(const QQuickItem *item)
    {
        for (const QMetaObject *meta = item->metaObject(); meta; meta = meta->superClass()) {
            if (qstrcmp(meta->className(), "QQuickAbstractButton") == 0)
                return true;
        }
        return false;
    }

    // The keys that the shown, enabled buttons of the window without a holder mark in their
    // text, as Qt's templates take them.
    QSet<QChar> foreignMarks() const
    {
        QSet<QChar> keys;
        QSet<const QQuickItem *> ownItems;
        for (const TesraMnemonicData *holder : m_holders)
            ownItems.insert(holder->d->item);
        QList<QQuickItem *> pending { m_window->contentItem() };
        while (!pending.isEmpty()) {
            QQuickItem *item = pending.takeLast();
            if (!item || !item->isVisible())
                continue;
            if (item->isEnabled() && !ownItems.contains(item) && isTemplateButton(item)) {
                const TesraMnemonicData::Parsed parsed = TesraMnemonicData::parse(item->property("text").toString());
                if (parsed.explicitIndex >= 0)
                    keys.insert(keyOf(parsed.text.at(parsed.explicitIndex)));
            }
            pending.append(item->childItems());
        }
        return keys;
    }

    void checkForeignMarks()
    {
        m_foreignCheckScheduled = false;
        refreshForeignMarks(false);
    }

    // Takes the marks the window shows now; when they changed, the automatic choices move,
    // announced at once when asked (the key that follows must find them) or with the queued
    // pass.
    void refreshForeignMarks(bool now)
    {
        QSet<QChar> marks = foreignMarks();
        if (marks == m_foreign)
            return;
        m_foreign = std::move(marks);
        invalidate();
        if (now)
            flush();
    }

    static Order orderOf(const TesraMnemonicData *holder) { return { int(holder->d->controlType), holder->d->serial }; }

    // Free for an automatic choice: no holder has it, nor a button of the window's own.
    bool isFree(QChar key) const { return !m_used.contains(key) && !m_foreign.contains(key); }

    // The first free character of a label for a holder that has no explicit claim to one.
    int pickAutomatic(const QString &text) const
    {
        for (int i = 0; i < text.size(); ++i) {
            if (usable(text.at(i)) && (i == 0 || !usable(text.at(i - 1))) && isFree(keyOf(text.at(i))))
                return i;
        }
        for (int i = 0; i < text.size(); ++i) {
            if (usable(text.at(i)) && isFree(keyOf(text.at(i))))
                return i;
        }
        return -1;
    }

    // Gives a holder ranked after every other its key without touching the rest, when that
    // is what a full pass would do.
    bool tryAppend(TesraMnemonicData *holder)
    {
        if (orderOf(holder) < m_last)
            return false;
        const auto &parsed = holder->d->parsed;
        int index = -1;
        if (parsed.explicitIndex >= 0) {
            const QChar key = keyOf(parsed.text.at(parsed.explicitIndex));
            if (!m_used.contains(key))
                index = parsed.explicitIndex;
            else if (!m_explicit.contains(key))
                return false; // an explicit claim beats another holder's automatic choice
        }
        if (index < 0)
            index = pickAutomatic(parsed.text);
        if (index >= 0) {
            const QChar key = keyOf(parsed.text.at(index));
            m_used.insert(key);
            if (index == parsed.explicitIndex)
                m_explicit.insert(key);
        }
        m_last = orderOf(holder);
        holder->d->pendingFlags |= holder->store(index);
        holder->notify();
        return true;
    }

    void invalidate()
    {
        m_dirty = true;
        if (m_scheduled)
            return;
        m_scheduled = true;
        QMetaObject::invokeMethod(this, &TesraMnemonicRegistry::flush, Qt::QueuedConnection);
    }

    void assign()
    {
        m_dirty = false;
        m_used.clear();
        m_explicit.clear();
        m_last = Order { -1, 0 };

        QList<TesraMnemonicData *> takers;
        takers.reserve(m_holders.size());
        for (TesraMnemonicData *holder : std::as_const(m_holders)) {
            if (holder->takesPart())
                takers.append(holder);
            else
                record(holder, -1);
        }
        std::sort(takers.begin(), takers.end(),
            [](const TesraMnemonicData *a, const TesraMnemonicData *b) { return orderOf(a) < orderOf(b); });

        QList<int> chosen(takers.size(), -1);
        for (int i = 0; i < takers.size(); ++i) {
            const auto &parsed = takers.at(i)->d->parsed;
            if (parsed.explicitIndex < 0)
                continue;
            const QChar key = keyOf(parsed.text.at(parsed.explicitIndex));
            if (m_used.contains(key))
                continue;
            m_used.insert(key);
            m_explicit.insert(key);
            chosen[i] = parsed.explicitIndex;
        }
        for (int i = 0; i < takers.size(); ++i) {
            if (chosen.at(i) >= 0)
                continue;
            chosen[i] = pickAutomatic(takers.at(i)->d->parsed.text);
            if (chosen.at(i) >= 0)
                m_used.insert(keyOf(takers.at(i)->d->parsed.text.at(chosen.at(i))));
        }
        for (int i = 0; i < takers.size(); ++i)
            record(takers.at(i), chosen.at(i));
        if (!takers.isEmpty())
            m_last = orderOf(takers.constLast());
    }

    // Results are stored at once (a reader sees them) and announced by the queued flush.
    void record(TesraMnemonicData *holder, int index)
    {
        const int flags = holder->store(index);
        if (!flags)
            return;
        if (!holder->d->pendingFlags)
            m_pending.append(holder);
        holder->d->pendingFlags |= flags;
    }

    void flush()
    {
        m_scheduled = false;
        ensure();
        const auto pending = std::exchange(m_pending, {});
        for (const QPointer<TesraMnemonicData> &holder : pending) {
            if (holder)
                holder->notify();
        }
    }

    QQuickWindow *m_window;
    QSet<TesraMnemonicData *> m_holders;
    // Keys the window's own buttons mark, as last seen; an explicit claim of a holder still
    // takes one of them, an automatic choice never.
    QSet<QChar> m_foreign;
    bool m_foreignCheckScheduled = false;
    QSet<QChar> m_used;
    QSet<QChar> m_explicit;
    // The rank of the last holder that took part in the last pass.
    Order m_last { -1, 0 };
    bool m_dirty = false;
    bool m_scheduled = false;
    QList<QPointer<TesraMnemonicData>> m_pending;
};

TesraMnemonicData::TesraMnemonicData(QObject *attachee)
    : QObject(attachee)
    , d(std::make_unique<TesraMnemonicDataPrivate>())
{
    d->item = qobject_cast<QQuickItem *>(attachee);
    d->serial = ++nextSerial;
    if (d->item) {
        connect(d->item, &QQuickItem::windowChanged, this, &TesraMnemonicData::updateWindow);
        updateWindow();
    }
}

TesraMnemonicData::~TesraMnemonicData()
{
    if (d->registry)
        d->registry->remove(this);
}

bool TesraMnemonicData::enabled() const
{
    return d->enabled;
}

TesraMnemonicData::ControlType TesraMnemonicData::controlType() const
{
    return d->controlType;
}

QString TesraMnemonicData::label() const
{
    return d->label;
}

bool TesraMnemonicData::takesPart() const
{
    return d->enabled && !d->parsed.text.isEmpty();
}

TesraMnemonicData *TesraMnemonicData::qmlAttachedProperties(QObject *object)
{
    return new TesraMnemonicData(object);
}

TesraMnemonicData::Parsed TesraMnemonicData::parse(const QString &label)
{
    Parsed parsed;
    parsed.text.reserve(label.size());
    for (int i = 0; i < label.size(); ++i) {
        const QChar c = label.at(i);
        if (c == QLatin1Char('&') && i + 1 < label.size()) {
            const QChar next = label.at(i + 1);
            if (next == QLatin1Char('&')) {
                parsed.text.append(next);
                ++i;
                continue;
            }
            // Only the first marker counts; an ampersand before anything but a letter or
            // digit is plain text ("a & b").
            if (usable(next)) {
                if (parsed.explicitIndex < 0)
                    parsed.explicitIndex = int(parsed.text.size());
                parsed.text.append(next);
                ++i;
                continue;
            }
        }
        parsed.text.append(c);
    }
    return parsed;
}

void TesraMnemonicData::setEnabled(bool enabled)
{
    if (enabled == d->enabled)
        return;
    const bool hadKey = !d->key.isNull();
    d->enabled = enabled;
    Q_EMIT enabledChanged();
    inputsChanged(hadKey);
}

void TesraMnemonicData::setControlType(ControlType type)
{
    if (type == d->controlType)
        return;
    const bool hadKey = !d->key.isNull();
    d->controlType = type;
    Q_EMIT controlTypeChanged();
    // A new rank can move this holder before others even when it holds no key.
    if (d->registry && takesPart())
        inputsChanged(true);
    else
        inputsChanged(hadKey);
}

void TesraMnemonicData::setLabel(const QString &label)
{
    if (label == d->label)
        return;
    const bool hadKey = !d->key.isNull();
    d->label = label;
    d->parsed = parse(label);
    Q_EMIT labelChanged();
    inputsChanged(hadKey);
}

QString TesraMnemonicData::sequence() const
{
    if (d->registry)
        d->registry->ensure();
    return d->sequence;
}

QString TesraMnemonicData::richTextLabel() const
{
    if (d->registry)
        d->registry->ensure();
    return d->richTextLabel;
}

void TesraMnemonicData::updateWindow()
{
    QQuickWindow *window = d->item ? d->item->window() : nullptr;
    TesraMnemonicRegistry *registry = window ? TesraMnemonicRegistry::of(window) : nullptr;
    if (registry == d->registry)
        return;
    if (d->registry)
        d->registry->remove(this);
    d->registry = registry;
    if (d->registry) {
        // Keep what is shown until the new window's assignment says otherwise.
        d->registry->add(this);
    } else {
        d->pendingFlags |= store(-1);
        notify();
    }
}

void TesraMnemonicData::inputsChanged(bool hadKey)
{
    if (d->registry) {
        d->registry->holderChanged(this, hadKey);
        return;
    }
    d->pendingFlags |= store(-1);
    notify();
}

int TesraMnemonicData::store(int mnemonicIndex)
{
    const QString &text = d->parsed.text;
    QString sequence;
    QString richText;
    if (mnemonicIndex >= 0 && d->enabled) {
        d->key = keyOf(text.at(mnemonicIndex));
        sequence = QStringLiteral("Alt+") + d->key;
        richText = text.left(mnemonicIndex).toHtmlEscaped() + QStringLiteral("<u>")
            + QString(text.at(mnemonicIndex)).toHtmlEscaped() + QStringLiteral("</u>")
            + text.mid(mnemonicIndex + 1).toHtmlEscaped();
    } else {
        d->key = QChar();
        richText = text.toHtmlEscaped();
    }
    int flags = 0;
    if (sequence != d->sequence) {
        d->sequence = sequence;
        flags |= SequenceChanged;
    }
    if (richText != d->richTextLabel) {
        d->richTextLabel = richText;
        flags |= RichTextChanged;
    }
    return flags;
}

void TesraMnemonicData::notify()
{
    const int flags = std::exchange(d->pendingFlags, 0);
    if (flags & SequenceChanged)
        Q_EMIT sequenceChanged();
    if (flags & RichTextChanged)
        Q_EMIT richTextLabelChanged();
}

#include "mnemonicdata.moc"
