#include "iconlabellayout.h"

#include "accessiblenames.h"
#include "iconlabellayout_p.h"

#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTextDocument>
#include <QtQuick/private/qquickanimator_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickicon_p.h>

#include <cmath>

namespace {

const char *const iconItemName = "iconItem";
const char *const labelItemName = "labelItem";

// Geometry goes through the item's meta-object rather than the plain setters, so that a
// behaviour declared on x or y sees the write and can animate it. A value that the item
// already has and that was also the last one written is left alone: writing it again would
// reach a behaviour with its own target and change nothing, yet it is the dearest part of a
// layout pass. `placed` holds the last written geometry and is updated here.
void placeItem(QQuickItem *item, const QRectF &rect, QRectF &placed)
{
    static const QMetaProperty widthProperty
        = QQuickItem::staticMetaObject.property(QQuickItem::staticMetaObject.indexOfProperty("width"));
    static const QMetaProperty heightProperty
        = QQuickItem::staticMetaObject.property(QQuickItem::staticMetaObject.indexOfProperty("height"));
    static const QMetaProperty xProperty
        = QQuickItem::staticMetaObject.property(QQuickItem::staticMetaObject.indexOfProperty("x"));
    static const QMetaProperty yProperty
        = QQuickItem::staticMetaObject.property(QQuickItem::staticMetaObject.indexOfProperty("y"));
    if (!(item->width() == rect.width() && placed.width() == rect.width()))
        widthProperty.write(item, rect.width());
    if (!(item->height() == rect.height() && placed.height() == rect.height()))
        heightProperty.write(item, rect.height());
    if (!(item->x() == rect.x() && placed.x() == rect.x()))
        xProperty.write(item, rect.x());
    if (!(item->y() == rect.y() && placed.y() == rect.y()))
        yProperty.write(item, rect.y());
    placed = rect;
}

QQuickItem *createItem(QQmlComponent *component, IconLabelLayout *layout, const char *objectName)
{
    if (!component)
        return nullptr;
    // Created in the component's own context, so that the item sees the ids of the document
    // the component was written in.
    QObject *object = component->create(component->creationContext());
    if (!object)
        return nullptr;
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        // Nothing else refers to it; keeping it around would only leak it.
        delete object;
        return nullptr;
    }
    // The items have no owner of their own: as children of the layout they go with it.
    item->setParent(layout);
    item->setParentItem(layout);
    item->setObjectName(QString::fromLatin1(objectName));
    return item;
}

// Takes an item out of the layout's items at once, so that nothing finds it by name or sees it
// while it waits for its deletion; it stays the layout's object, so it goes with the layout.
void discardItem(QQuickItem *item)
{
    item->setObjectName(QString());
    item->setParentItem(nullptr);
    item->deleteLater();
}

// A padding, spacing or size that is not a finite number takes no room: sums of it would come
// out NaN, and a NaN implicit size never settles.
qreal orZero(qreal value)
{
    return std::isfinite(value) ? value : 0;
}

// Qt's comparison, except that NaN equals NaN: a geometry that stays NaN has not changed.
bool sameGeometry(const QRectF &a, const QRectF &b)
{
    qreal av[] = { a.x(), a.y(), a.width(), a.height() };
    qreal bv[] = { b.x(), b.y(), b.width(), b.height() };
    for (int i = 0; i < 4; ++i) {
        if (std::isfinite(av[i]) && std::isfinite(bv[i]))
            continue;
        if (!(av[i] == bv[i] || (std::isnan(av[i]) && std::isnan(bv[i]))))
            return false;
        av[i] = bv[i] = 0;
    }
    return QRectF(av[0], av[1], av[2], av[3]) == QRectF(bv[0], bv[1], bv[2], bv[3]);
}

QString iconSource(const Coravel::QQuickIcon &icon)
{
    if (!icon.name().isEmpty())
        return icon.name();
    // Resolved against the document that gave it, not against the icon item's own.
    if (icon.source().isValid())
        return icon.resolvedSource().toString();
    return QString();
}

} // namespace

IconLabelText::IconLabelText(QQuickItem *parent)
    : QQuickText(parent)
{
}

void IconLabelText::setFirstLayoutCompleted()
{
    if (m_firstLayoutCompleted)
        return;
    m_firstLayoutCompleted = true;
    Q_EMIT firstLayoutCompletedChanged();
}

IconLabelLayoutPrivate::IconLabelLayoutPrivate(IconLabelLayout *layout)
    : q(layout)
{
}

bool IconLabelLayoutPrivate::createIconItem()
{
    if (iconItem)
        return false;
    QQuickItem *item = createItem(iconComponent, q, iconItemName);
    if (!item)
        return false;
    iconItem = item;
    iconPlaced = unplaced();
    updateIconItem();
    return true;
}

bool IconLabelLayoutPrivate::createLabelItem()
{
    if (labelItem)
        return false;
    const int horizontal = alignment & Qt::AlignHorizontal_Mask;
    const int vertical = alignment & Qt::AlignVertical_Mask;
    if (!labelComponent && control) {
        // A control's plain label is made here rather than from a component: it costs a third
        // of the content's creation otherwise. Built as the engine builds one, properties first.
        auto *label = new IconLabelText(q);
        prepareLabelFor(label, text);
        QQmlParserStatus *status = label;
        status->classBegin();
        label->setObjectName(QString::fromLatin1(labelItemName));
        label->setText(text);
        label->setFont(font);
        label->setColor(color);
        if (linkColor.isValid())
            label->setLinkColor(linkColor);
        label->setHAlign(QQuickText::HAlignment(horizontal));
        label->setVAlign(QQuickText::VAlignment(vertical));
        label->setElideMode(QQuickText::ElideRight);
        // The layout reads the label's implicit size: asked for first after the label's first
        // layout, a Text lays itself out once more to find it. Asked for now, before it is
        // complete, it costs nothing and the one layout finds it.
        label->implicitWidth();
        status->componentComplete();
        QQmlEngine::setObjectOwnership(label, QQmlEngine::CppOwnership);
        labelItem = label;
        ownLabel = label;
        labelPlaced = unplaced();
        return true;
    }
    QQuickItem *item = createItem(labelComponent, q, labelItemName);
    if (!item)
        return false;
    labelItem = item;
    labelPlaced = unplaced();
    item->setProperty("text", text);
    item->setProperty("font", font);
    item->setProperty("color", color);
    item->setProperty("horizontalAlignment", horizontal);
    item->setProperty("verticalAlignment", vertical);
    return true;
}

// Qt's text item loads the images of a rich text through the engine of its QML context, and
// has none to ask when made in C++: any label showing an <img> would crash. Before it first
// shows text that it takes for markup (Qt's own test, which a plain label never passes), it
// gets the root context of the engine, which lasts as long as the engine does, whatever becomes
// of the documents around it; images named relative to a document are looked for beside the
// control's.
void IconLabelLayoutPrivate::prepareLabelFor(IconLabelText *label, const QString &value) const
{
    if (label->hasContext() || !Qt::mightBeRichText(value))
        return;
    label->setHasContext();
    QObject *button = control.data();
    QQmlContext *documentContext = button ? qmlContext(button) : nullptr;
    if (!documentContext)
        documentContext = qmlContext(q);
    QQmlEngine *engine = documentContext ? documentContext->engine() : qmlEngine(q);
    if (!engine) {
        // No engine to load images with: markup is shown as the plain text it is.
        label->setTextFormat(QQuickText::PlainText);
        return;
    }
    QQmlEngine::setContextForObject(label, engine->rootContext());
    if (documentContext)
        label->setBaseUrl(documentContext->baseUrl());
}

bool IconLabelLayoutPrivate::destroyIconItem()
{
    if (!iconItem)
        return false;
    discardItem(iconItem);
    iconItem = nullptr;
    return true;
}

bool IconLabelLayoutPrivate::destroyLabelItem()
{
    if (!labelItem)
        return false;
    // The glides belong to the label and go with it; stopped now, they write nothing more.
    if (xGlide)
        xGlide->stop();
    if (yGlide)
        yGlide->stop();
    discardItem(labelItem);
    labelItem = nullptr;
    ownLabel = nullptr;
    return true;
}

bool IconLabelLayoutPrivate::syncIconItem()
{
    return hasIcon ? createIconItem() : destroyIconItem();
}

bool IconLabelLayoutPrivate::syncLabelItem()
{
    return hasLabel ? createLabelItem() : destroyLabelItem();
}

void IconLabelLayoutPrivate::updateIconItem()
{
    if (!iconItem || icon.isEmpty())
        return;
    iconItem->setProperty("source", iconSource(icon));
    iconItem->setProperty("implicitWidth", icon.width());
    iconItem->setProperty("implicitHeight", icon.height());
    iconItem->setProperty("color", icon.color());
    iconItem->setProperty("cache", icon.cache());
    // A single-colour icon is drawn in the colour of the text beside it.
    iconItem->setProperty("glyphColor", color);
}

void IconLabelLayoutPrivate::updateLabelItem()
{
    if (ownLabel) {
        prepareLabelFor(ownLabel, text);
        ownLabel->setText(text);
    } else if (labelItem) {
        labelItem->setProperty("text", text);
    }
}

void IconLabelLayoutPrivate::refreshIcon()
{
    if (!syncIconItem())
        updateIconItem();
    q->relayout();
}

void IconLabelLayoutPrivate::refreshLabel()
{
    if (!syncLabelItem())
        updateLabelItem();
    q->relayout();
}

void IconLabelLayoutPrivate::updateHasIcon()
{
    const bool value = display != IconLabelLayout::TextOnly && !icon.isEmpty();
    if (value == hasIcon)
        return;
    hasIcon = value;
    Q_EMIT q->hasIconChanged();
    q->paddingInputsChanged();
}

void IconLabelLayoutPrivate::updateHasLabel()
{
    const bool value = display != IconLabelLayout::IconOnly && !text.isEmpty();
    if (value == hasLabel)
        return;
    hasLabel = value;
    Q_EMIT q->hasLabelChanged();
}

void IconLabelLayoutPrivate::updateImplicitSize()
{
    const bool iconCounts = iconItem && hasIcon;
    const bool labelCounts = labelItem && hasLabel;
    const qreal iw = iconCounts ? orZero(iconItem->implicitWidth()) : 0;
    const qreal ih = iconCounts ? orZero(iconItem->implicitHeight()) : 0;
    // Rounded up so that a text is never elided by a fraction of a pixel.
    const qreal lw = labelCounts ? std::ceil(orZero(labelItem->implicitWidth())) : 0;
    const qreal lh = labelCounts ? std::ceil(orZero(labelItem->implicitHeight())) : 0;
    const qreal s = iconCounts && labelCounts && iw > 0 ? orZero(spacing) : 0;

    qreal contentWidth;
    qreal contentHeight;
    switch (display) {
    case IconLabelLayout::TextBesideIcon:
        contentWidth = iw + lw + s;
        contentHeight = qMax(lh, ih);
        break;
    case IconLabelLayout::TextUnderIcon:
        contentWidth = qMax(lw, iw);
        contentHeight = ih + lh + s;
        break;
    default:
        contentWidth = qMax(lw, iw);
        contentHeight = qMax(lh, ih);
        break;
    }
    // Finite even where huge values add up to an infinity.
    q->setImplicitSize(orZero(contentWidth + orZero(leftPadding) + orZero(rightPadding)),
        orZero(contentHeight + orZero(topPadding) + orZero(bottomPadding)));
    updateAvailableSize();
}

void IconLabelLayoutPrivate::updateAvailableSize()
{
    const qreal width = qMax(orZero(orZero(q->width()) - orZero(leftPadding) - orZero(rightPadding)), qreal(0));
    const qreal height = qMax(orZero(orZero(q->height()) - orZero(topPadding) - orZero(bottomPadding)), qreal(0));
    if (!(width == availableWidth)) {
        availableWidth = width;
        Q_EMIT q->availableWidthChanged();
    }
    if (!(height == availableHeight)) {
        availableHeight = height;
        Q_EMIT q->availableHeightChanged();
    }
}

QRectF IconLabelLayoutPrivate::availableBox() const
{
    return QRectF(orZero(mirrored ? rightPadding : leftPadding), orZero(topPadding), availableWidth, availableHeight);
}

QRectF IconLabelLayoutPrivate::alignedRect(qreal width, qreal height, const QRectF &box) const
{
    int horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (mirrored) {
        if (horizontal & Qt::AlignRight)
            horizontal = Qt::AlignLeft;
        else if (horizontal & Qt::AlignLeft)
            horizontal = Qt::AlignRight;
    }
    qreal top = box.y();
    if (alignment & Qt::AlignVCenter)
        top = box.y() + box.height() * 0.5 - height * 0.5;
    else if (alignment & Qt::AlignBottom)
        top = box.y() + box.height() - height;
    qreal left = box.x();
    if (horizontal & Qt::AlignRight)
        left = box.x() + box.width() - width;
    else if (horizontal & Qt::AlignHCenter)
        left = box.x() + box.width() * 0.5 - width * 0.5;
    return QRectF(left, top, width, height);
}

void IconLabelLayoutPrivate::setIconRect(const QRectF &rect)
{
    // Whole pixels keep the icon sharp; the rectangle grows rather than shrinks.
    const qreal left = std::floor(rect.x());
    const qreal top = std::floor(rect.y());
    const qreal right = std::ceil(rect.x() + rect.width());
    const qreal bottom = std::ceil(rect.y() + rect.height());
    const QRectF widened(left, top, right - left, bottom - top);
    if (widened == iconRect)
        return;
    iconRect = widened;
    Q_EMIT q->iconRectChanged();
}

void IconLabelLayoutPrivate::setLabelRect(const QRectF &rect)
{
    if (rect == labelRect)
        return;
    labelRect = rect;
    Q_EMIT q->labelRectChanged();
}

// The shared duration of the framework, read through a small object made once per engine: the
// label's own glide is the only reader, and only once it moves. Where the framework cannot be
// had, a plain object stands in, without a duration, so that the failure is met once too.
int IconLabelLayoutPrivate::glideDuration() const
{
    QQmlEngine *engine = qmlEngine(q);
    if (!engine)
        return 0;
    static const QString name = QStringLiteral("_coravel_iconLabelGlide");
    QObject *units = engine->findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    if (!units) {
        QQmlComponent component(engine);
        component.setData("import QtQml\n"
                          "import org.orvik.tesra as Tesra\n"
                          "QtObject { readonly property int duration: Tesra.Units.shortDuration }\n",
            QUrl());
        if (component.isReady())
            units = component.create();
        if (!units)
            units = new QObject;
        units->setParent(engine);
        units->setObjectName(name);
    }
    return units->property("duration").toInt();
}

// Moves the layout's own label to a new place over the framework's short duration, on the
// render thread where it can; a new place while it glides starts again from where it is.
void IconLabelLayoutPrivate::glide(QPointer<QQuickAnimator> &animator, bool vertical, qreal to)
{
    QQuickItem *label = ownLabel;
    if (animator)
        animator->stop();
    const int duration = glideDuration();
    if (duration <= 0) {
        if (vertical)
            label->setY(to);
        else
            label->setX(to);
        return;
    }
    if ((vertical ? label->y() : label->x()) == to)
        return;
    if (!animator) {
        if (vertical)
            animator = new QQuickYAnimator(label);
        else
            animator = new QQuickXAnimator(label);
        animator->setTargetItem(label);
    }
    animator->setDuration(duration);
    animator->setTo(to);
    animator->start();
}

void IconLabelLayoutPrivate::placeLabel(const QRectF &rect)
{
    if (!ownLabel) {
        placeItem(labelItem, rect, labelPlaced);
        return;
    }
    IconLabelText *label = ownLabel;
    if (!label->firstLayoutCompleted()) {
        // A control still being built sizes its content before it counts the content's own
        // implicit height, and a moment later again: the label, made shorter than its line and
        // then as tall again, would lay its text out twice more. It keeps the height of its
        // line until the control has settled: the next geometry change places it, or else the
        // next polish.
        auto *controlItem = qobject_cast<QQuickItem *>(control.data());
        if (rect.height() < label->height() && controlItem && !QQuickItemPrivate::get(controlItem)->componentComplete) {
            label->setWidth(rect.width());
            label->setPosition(QPointF(rect.x(), rect.y() + (rect.height() - label->height()) / 2));
            labelPlaced = rect;
            if (!labelHeightPending) {
                labelHeightPending = true;
                q->polish();
            }
            return;
        }
        labelHeightPending = false;
        label->setSize(rect.size());
        label->setPosition(rect.topLeft());
        labelPlaced = rect;
        return;
    }
    label->setSize(rect.size());
    // Only a label someone can see glides. Out of a window or hidden (the buttons of a box
    // that receive their icons as it builds them, a page not shown yet) it takes its place
    // at once, and a glide still under way ends there.
    if (!label->window() || !label->isVisible()) {
        if (xGlide)
            xGlide->stop();
        if (yGlide)
            yGlide->stop();
        label->setPosition(rect.topLeft());
        labelPlaced = rect;
        return;
    }
    if (!(labelPlaced.x() == rect.x()))
        glide(xGlide, false, rect.x());
    if (!(labelPlaced.y() == rect.y()))
        glide(yGlide, true, rect.y());
    labelPlaced = rect;
}

void IconLabelLayoutPrivate::layout()
{
    if (!q->isComponentComplete())
        return;

    const qreal aw = availableWidth;
    const qreal ah = availableHeight;
    const QRectF box = availableBox();

    switch (display) {
    case IconLabelLayout::IconOnly:
        if (iconItem) {
            setIconRect(alignedRect(
                qMin(orZero(iconItem->implicitWidth()), aw), qMin(orZero(iconItem->implicitHeight()), ah), box));
            placeItem(iconItem, iconRect, iconPlaced);
        }
        break;
    case IconLabelLayout::TextOnly:
        if (labelItem) {
            setLabelRect(alignedRect(
                qMin(orZero(labelItem->implicitWidth()), aw), qMin(orZero(labelItem->implicitHeight()), ah), box));
            placeLabel(labelRect);
        }
        break;
    case IconLabelLayout::TextUnderIcon: {
        // A missing item takes no room, as in a row.
        qreal iw = 0;
        qreal ih = 0;
        if (iconItem) {
            iw = qMin(orZero(iconItem->implicitWidth()), aw);
            ih = qMin(orZero(iconItem->implicitHeight()), ah);
        }
        qreal lw = 0;
        qreal lh = 0;
        qreal s = 0;
        if (labelItem) {
            s = iw <= 0 || ih <= 0 ? 0 : orZero(spacing);
            lw = qMin(orZero(labelItem->implicitWidth()), aw);
            lh = qMin(orZero(labelItem->implicitHeight()), ah - ih - s);
        }
        const QRectF content = alignedRect(qMax(lw, iw), lh + s + ih, box);
        const qreal centerX = content.x() + content.width() * 0.5;
        setIconRect(QRectF(centerX - iw * 0.5, content.y(), iw, ih));
        setLabelRect(QRectF(centerX - lw * 0.5, content.y() + content.height() - lh, lw, lh));
        if (iconItem)
            placeItem(iconItem, iconRect, iconPlaced);
        if (labelItem)
            placeLabel(labelRect);
        break;
    }
    case IconLabelLayout::TextBesideIcon:
    default: {
        qreal iw = 0;
        qreal ih = 0;
        if (iconItem) {
            iw = qMin(orZero(iconItem->implicitWidth()), aw);
            ih = qMin(orZero(iconItem->implicitHeight()), ah);
        }
        qreal lw = 0;
        qreal lh = 0;
        qreal s = 0;
        if (labelItem) {
            s = iw <= 0 || ih <= 0 ? 0 : orZero(spacing);
            lw = qMin(orZero(labelItem->implicitWidth()), aw - iw - s);
            lh = qMin(orZero(labelItem->implicitHeight()), ah);
        }
        const QRectF content = alignedRect(iw + s + lw, qMax(lh, ih), box);
        const qreal centerY = content.y() + content.height() * 0.5;
        const qreal iconX = mirrored ? content.x() + content.width() - iw : content.x();
        const qreal labelX = mirrored ? content.x() : content.x() + content.width() - lw;
        setIconRect(QRectF(iconX, centerY - ih * 0.5, iw, ih));
        setLabelRect(QRectF(labelX, centerY - lh * 0.5, lw, lh));
        if (iconItem)
            placeItem(iconItem, iconRect, iconPlaced);
        if (labelItem)
            placeLabel(labelRect);
        break;
    }
    }

    q->setBaselineOffset(labelItem ? labelItem->y() + labelItem->baselineOffset() : 0);

    // Lets the items start their behaviours only once they stand where they belong.
    if (!firstLayoutCompleted && !labelHeightPending) {
        firstLayoutCompleted = true;
        if (iconItem)
            iconItem->setProperty("firstLayoutCompleted", true);
        if (ownLabel)
            ownLabel->setFirstLayoutCompleted();
        else if (labelItem)
            labelItem->setProperty("firstLayoutCompleted", true);
    }
}

void IconLabelLayoutPrivate::applyIcon(const Coravel::QQuickIcon &value)
{
    if (icon == value)
        return;
    icon = value;
    updateHasIcon();
    refreshIcon();
    Q_EMIT q->iconChanged();
}

void IconLabelLayoutPrivate::applyText(const QString &value)
{
    if (text == value)
        return;
    text = value;
    updateHasLabel();
    refreshLabel();
    Q_EMIT q->textChanged(text);
}

void IconLabelLayoutPrivate::applyFont(const QFont &value)
{
    if (font == value)
        return;
    font = value;
    if (ownLabel)
        ownLabel->setFont(font);
    else if (labelItem)
        labelItem->setProperty("font", font);
    refreshLabel();
    Q_EMIT q->fontChanged(font);
}

// The real-valued setters compare exactly: a NaN never equals anything, so it always counts.
void IconLabelLayoutPrivate::applySpacing(qreal value)
{
    if (value == spacing)
        return;
    spacing = value;
    Q_EMIT q->spacingChanged();
    q->paddingInputsChanged();
    if (iconItem && labelItem)
        q->relayout();
}

void IconLabelLayoutPrivate::applyMirrored(bool value)
{
    if (mirrored == value)
        return;
    mirrored = value;
    Q_EMIT q->mirroredChanged();
    q->paddingInputsChanged();
    layout();
}

void IconLabelLayoutPrivate::applyDisplay(IconLabelLayout::Display value)
{
    if (display == value)
        return;
    const IconLabelLayout::Display old = display;
    display = value;
    Q_EMIT q->displayChanged();
    if ((old == IconLabelLayout::IconOnly) != (value == IconLabelLayout::IconOnly))
        Q_EMIT q->iconOnlyChanged();
    if ((old == IconLabelLayout::TextOnly) != (value == IconLabelLayout::TextOnly))
        Q_EMIT q->textOnlyChanged();
    if ((old == IconLabelLayout::TextBesideIcon) != (value == IconLabelLayout::TextBesideIcon))
        Q_EMIT q->textBesideIconChanged();
    if ((old == IconLabelLayout::TextUnderIcon) != (value == IconLabelLayout::TextUnderIcon))
        Q_EMIT q->textUnderIconChanged();
    updateHasIcon();
    updateHasLabel();
    syncIconItem();
    syncLabelItem();
    q->relayout();
}

// The control's icon, except for the fields the layout's user wrote.
void IconLabelLayoutPrivate::followIcon()
{
    const QQuickAbstractButton *button = this->button();
    if (!button)
        return;
    const QQuickIcon source = button->icon();
    Coravel::QQuickIcon value = icon;
    if (!(written & IconName))
        value.setName(source.name());
    if (!(written & IconSource)
        && (value.source() != source.source() || value.resolvedSource() != source.resolvedSource())) {
        // The control has resolved a relative source against the document that set it (its own,
        // or its action's); one that reaches it unresolved is taken as the control's.
        value.setSource(source.source());
        value.setResolvedSource(source.resolvedSource());
        value.ensureRelativeSourceResolved(button);
    }
    if (!(written & IconWidth))
        value.setWidth(source.width());
    if (!(written & IconHeight))
        value.setHeight(source.height());
    if (!(written & IconColor))
        value.setColor(source.color());
    if (!(written & IconCache))
        value.setCache(source.cache());
    applyIcon(value);
}

void IconLabelLayoutPrivate::followControl()
{
    const QQuickAbstractButton *button = this->button();
    if (!button)
        return;
    if ((written & (IconName | IconSource | IconWidth | IconHeight | IconColor | IconCache))
        != (IconName | IconSource | IconWidth | IconHeight | IconColor | IconCache))
        followIcon();
    if (!(written & Text))
        applyText(button->text());
    if (!(written & Font))
        applyFont(button->font());
    if (!(written & Spacing))
        applySpacing(button->spacing());
    if (!(written & Mirrored))
        applyMirrored(button->isMirrored());
    if (!(written & DisplayMode))
        applyDisplay(IconLabelLayout::Display(button->display()));
}

// Connections only for what the layout still takes from the control; a property written later
// finds its connection and ignores it.
void IconLabelLayoutPrivate::connectControl()
{
    for (const QMetaObject::Connection &connection : std::as_const(controlConnections))
        QObject::disconnect(connection);
    controlConnections.clear();
    // Each connection reads the button that sent its signal, so it is alive when read.
    QQuickAbstractButton *button = this->button();
    if (!button)
        return;
    AccessibleNames::follow(button);
    if ((written & (IconName | IconSource | IconWidth | IconHeight | IconColor | IconCache))
        != (IconName | IconSource | IconWidth | IconHeight | IconColor | IconCache))
        controlConnections.append(connect(button, &QQuickAbstractButton::iconChanged, this, [this] { followIcon(); }));
    if (!(written & Text))
        controlConnections.append(connect(button, &QQuickAbstractButton::textChanged, this, [this, button] {
            if (!(written & Text))
                applyText(button->text());
        }));
    if (!(written & Font))
        controlConnections.append(connect(button, &QQuickControl::fontChanged, this, [this, button] {
            if (!(written & Font))
                applyFont(button->font());
        }));
    if (!(written & Spacing))
        controlConnections.append(connect(button, &QQuickControl::spacingChanged, this, [this, button] {
            if (!(written & Spacing))
                applySpacing(button->spacing());
        }));
    if (!(written & Mirrored))
        controlConnections.append(connect(button, &QQuickControl::mirroredChanged, this, [this, button] {
            if (!(written & Mirrored))
                applyMirrored(button->isMirrored());
        }));
    if (!(written & DisplayMode))
        controlConnections.append(connect(button, &QQuickAbstractButton::displayChanged, this, [this, button] {
            if (!(written & DisplayMode))
                applyDisplay(IconLabelLayout::Display(button->display()));
        }));
}

// Compared as plain objects: a cast of the old control may meet it half destroyed.
void IconLabelLayoutPrivate::setControl(QObject *value)
{
    if (control == value)
        return;
    QObject::disconnect(controlDestroyed);
    control = value;
    if (value) {
        // The guard is already clear when this arrives; what the control gave stays shown.
        controlDestroyed = connect(value, &QObject::destroyed, this, [this] {
            controlDestroyed = {};
            control = nullptr;
            connectControl();
            Q_EMIT q->controlChanged();
            q->controlReplaced();
        });
    }
    // Before completion the control is read once, in componentComplete.
    if (q->isComponentComplete()) {
        connectControl();
        followControl();
        q->relayout();
    }
    Q_EMIT q->controlChanged();
    if (q->isComponentComplete())
        q->controlReplaced();
}

QQuickAbstractButton *IconLabelLayoutPrivate::button() const
{
    return qobject_cast<QQuickAbstractButton *>(control.data());
}

IconLabelLayout::IconLabelLayout(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<IconLabelLayoutPrivate>(this))
{
}

IconLabelLayout::~IconLabelLayout() = default;

QQmlComponent *IconLabelLayout::iconComponent() const
{
    return d->iconComponent;
}

void IconLabelLayout::setIconComponent(QQmlComponent *component)
{
    if (d->iconComponent == component)
        return;
    d->iconComponent = component;
    d->refreshIcon();
    Q_EMIT iconComponentChanged();
}

QQmlComponent *IconLabelLayout::labelComponent() const
{
    return d->labelComponent;
}

void IconLabelLayout::setLabelComponent(QQmlComponent *component)
{
    if (d->labelComponent == component)
        return;
    d->labelComponent = component;
    d->refreshLabel();
    Q_EMIT labelComponentChanged();
}

bool IconLabelLayout::hasIcon() const
{
    return d->hasIcon;
}

bool IconLabelLayout::hasLabel() const
{
    return d->hasLabel;
}

Coravel::QQuickIcon IconLabelLayout::icon() const
{
    return d->icon;
}

void IconLabelLayout::setIcon(const Coravel::QQuickIcon &icon)
{
    const Coravel::QQuickIcon &old = d->icon;
    if (icon.name() != old.name())
        d->written |= IconLabelLayoutPrivate::IconName;
    if (icon.source() != old.source())
        d->written |= IconLabelLayoutPrivate::IconSource;
    if (icon.width() != old.width())
        d->written |= IconLabelLayoutPrivate::IconWidth;
    if (icon.height() != old.height())
        d->written |= IconLabelLayoutPrivate::IconHeight;
    if (icon.color() != old.color())
        d->written |= IconLabelLayoutPrivate::IconColor;
    if (icon.cache() != old.cache())
        d->written |= IconLabelLayoutPrivate::IconCache;
    // A source written here is relative to the document that wrote it.
    Coravel::QQuickIcon value = icon;
    value.ensureRelativeSourceResolved(this);
    d->applyIcon(value);
}

QString IconLabelLayout::text() const
{
    return d->text;
}

void IconLabelLayout::setText(const QString &text)
{
    d->written |= IconLabelLayoutPrivate::Text;
    d->applyText(text);
}

QFont IconLabelLayout::font() const
{
    return d->font;
}

void IconLabelLayout::setFont(const QFont &font)
{
    d->written |= IconLabelLayoutPrivate::Font;
    d->applyFont(font);
}

QColor IconLabelLayout::color() const
{
    return d->color;
}

void IconLabelLayout::setColor(const QColor &color)
{
    if (d->color == color)
        return;
    d->color = color;
    if (d->ownLabel)
        d->ownLabel->setColor(color);
    else if (d->labelItem)
        d->labelItem->setProperty("color", color);
    if (d->iconItem)
        d->iconItem->setProperty("glyphColor", color);
    Q_EMIT colorChanged();
}

QRectF IconLabelLayout::iconRect() const
{
    return d->iconRect;
}

QRectF IconLabelLayout::labelRect() const
{
    return d->labelRect;
}

qreal IconLabelLayout::availableWidth() const
{
    return d->availableWidth;
}

qreal IconLabelLayout::availableHeight() const
{
    return d->availableHeight;
}

qreal IconLabelLayout::spacing() const
{
    return d->spacing;
}

void IconLabelLayout::setSpacing(qreal spacing)
{
    d->written |= IconLabelLayoutPrivate::Spacing;
    d->applySpacing(spacing);
}

qreal IconLabelLayout::leftPadding() const
{
    return d->leftPadding;
}

// The real-valued setters compare exactly: a NaN never equals anything, so it always counts.
void IconLabelLayout::setLeftPadding(qreal padding)
{
    d->written |= IconLabelLayoutPrivate::LeftPadding;
    if (padding == d->leftPadding)
        return;
    d->leftPadding = padding;
    Q_EMIT leftPaddingChanged();
    relayout();
}

qreal IconLabelLayout::rightPadding() const
{
    return d->rightPadding;
}

void IconLabelLayout::setRightPadding(qreal padding)
{
    d->written |= IconLabelLayoutPrivate::RightPadding;
    if (padding == d->rightPadding)
        return;
    d->rightPadding = padding;
    Q_EMIT rightPaddingChanged();
    relayout();
}

qreal IconLabelLayout::topPadding() const
{
    return d->topPadding;
}

void IconLabelLayout::setTopPadding(qreal padding)
{
    d->written |= IconLabelLayoutPrivate::TopPadding;
    if (padding == d->topPadding)
        return;
    d->topPadding = padding;
    Q_EMIT topPaddingChanged();
    relayout();
}

qreal IconLabelLayout::bottomPadding() const
{
    return d->bottomPadding;
}

void IconLabelLayout::setBottomPadding(qreal padding)
{
    d->written |= IconLabelLayoutPrivate::BottomPadding;
    if (padding == d->bottomPadding)
        return;
    d->bottomPadding = padding;
    Q_EMIT bottomPaddingChanged();
    relayout();
}

bool IconLabelLayout::isMirrored() const
{
    return d->mirrored;
}

void IconLabelLayout::setMirrored(bool mirrored)
{
    d->written |= IconLabelLayoutPrivate::Mirrored;
    d->applyMirrored(mirrored);
}

Qt::Alignment IconLabelLayout::alignment() const
{
    return d->alignment;
}

void IconLabelLayout::setAlignment(Qt::Alignment alignment)
{
    int horizontal = alignment & Qt::AlignHorizontal_Mask;
    if (!horizontal)
        horizontal = Qt::AlignHCenter;
    int vertical = alignment & Qt::AlignVertical_Mask;
    if (!vertical)
        vertical = Qt::AlignVCenter;
    const Qt::Alignment completed = Qt::Alignment(horizontal | vertical);
    if (d->alignment == completed)
        return;
    d->alignment = completed;
    if (d->ownLabel) {
        d->ownLabel->setHAlign(QQuickText::HAlignment(horizontal));
        d->ownLabel->setVAlign(QQuickText::VAlignment(vertical));
    } else if (d->labelItem) {
        d->labelItem->setProperty("horizontalAlignment", horizontal);
        d->labelItem->setProperty("verticalAlignment", vertical);
    }
    Q_EMIT alignmentChanged();
    d->layout();
}

IconLabelLayout::Display IconLabelLayout::display() const
{
    return d->display;
}

void IconLabelLayout::setDisplay(Display display)
{
    d->written |= IconLabelLayoutPrivate::DisplayMode;
    d->applyDisplay(display);
}

bool IconLabelLayout::iconOnly() const
{
    return d->display == IconOnly;
}

bool IconLabelLayout::textOnly() const
{
    return d->display == TextOnly;
}

bool IconLabelLayout::textBesideIcon() const
{
    return d->display == TextBesideIcon;
}

bool IconLabelLayout::textUnderIcon() const
{
    return d->display == TextUnderIcon;
}

QQuickAbstractButton *IconLabelLayout::control() const
{
    return d->button();
}

void IconLabelLayout::setControl(QQuickAbstractButton *control)
{
    d->controlWritten = true;
    d->setControl(control);
}

QColor IconLabelLayout::linkColor() const
{
    return d->linkColor;
}

void IconLabelLayout::setLinkColor(const QColor &color)
{
    if (d->linkColor == color)
        return;
    d->linkColor = color;
    if (d->ownLabel)
        d->ownLabel->setLinkColor(color);
    Q_EMIT linkColorChanged();
}

void IconLabelLayout::relayout()
{
    if (!isComponentComplete())
        return;
    d->updateImplicitSize();
    d->layout();
}

void IconLabelLayout::applyPaddings(qreal left, qreal right, qreal top, qreal bottom)
{
    bool changed = false;
    const auto apply = [this, &changed](IconLabelLayoutPrivate::Written side, qreal &padding, qreal value,
                           void (IconLabelLayout::*notify)()) {
        if ((d->written & side) || value == padding)
            return;
        padding = value;
        changed = true;
        Q_EMIT(this->*notify)();
    };
    apply(IconLabelLayoutPrivate::LeftPadding, d->leftPadding, left, &IconLabelLayout::leftPaddingChanged);
    apply(IconLabelLayoutPrivate::RightPadding, d->rightPadding, right, &IconLabelLayout::rightPaddingChanged);
    apply(IconLabelLayoutPrivate::TopPadding, d->topPadding, top, &IconLabelLayout::topPaddingChanged);
    apply(IconLabelLayoutPrivate::BottomPadding, d->bottomPadding, bottom, &IconLabelLayout::bottomPaddingChanged);
    // One layout for all four.
    if (changed)
        relayout();
}

void IconLabelLayout::componentComplete()
{
    // Everything taken from the control arrives before the first layout, which then runs once.
    d->followControl();
    d->connectControl();
    QQuickItem::componentComplete();
    relayout();
}

void IconLabelLayout::updatePolish()
{
    QQuickItem::updatePolish();
    if (d->labelHeightPending) {
        d->labelHeightPending = false;
        d->layout();
    }
}

void IconLabelLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (!sameGeometry(newGeometry, oldGeometry)) {
        d->updateAvailableSize();
        relayout();
    }
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void IconLabelLayout::itemChange(ItemChange change, const ItemChangeData &data)
{
    if (change == ItemParentHasChanged && !d->controlWritten)
        d->setControl(qobject_cast<QQuickAbstractButton *>(data.item));
    QQuickItem::itemChange(change, data);
}
