#include "iconlabellayout.h"
#include "iconlabellayout_p.h"

#include <QMetaProperty>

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

QString iconSource(const Coravel::QQuickIcon &icon)
{
    if (!icon.name().isEmpty())
        return icon.name();
    if (icon.source().isValid())
        return icon.source().toString();
    return QString();
}

} // namespace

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
    QQuickItem *item = createItem(labelComponent, q, labelItemName);
    if (!item)
        return false;
    labelItem = item;
    labelPlaced = unplaced();
    item->setProperty("text", text);
    item->setProperty("font", font);
    item->setProperty("color", color);
    item->setProperty("horizontalAlignment", int(alignment & Qt::AlignHorizontal_Mask));
    item->setProperty("verticalAlignment", int(alignment & Qt::AlignVertical_Mask));
    return true;
}

bool IconLabelLayoutPrivate::destroyIconItem()
{
    if (!iconItem)
        return false;
    iconItem->deleteLater();
    iconItem = nullptr;
    return true;
}

bool IconLabelLayoutPrivate::destroyLabelItem()
{
    if (!labelItem)
        return false;
    labelItem->deleteLater();
    labelItem = nullptr;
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
}

void IconLabelLayoutPrivate::updateLabelItem()
{
    if (labelItem)
        labelItem->setProperty("text", text);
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
    const qreal iw = iconCounts ? iconItem->implicitWidth() : 0;
    const qreal ih = iconCounts ? iconItem->implicitHeight() : 0;
    // Rounded up so that a text is never elided by a fraction of a pixel.
    const qreal lw = labelCounts ? std::ceil(labelItem->implicitWidth()) : 0;
    const qreal lh = labelCounts ? std::ceil(labelItem->implicitHeight()) : 0;
    const qreal s = iconCounts && labelCounts && iw > 0 ? spacing : 0;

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
    q->setImplicitSize(contentWidth + leftPadding + rightPadding, contentHeight + topPadding + bottomPadding);
    updateAvailableSize();
}

void IconLabelLayoutPrivate::updateAvailableSize()
{
    // Written as "less than" so that a NaN passes through and counts as a change every time.
    qreal width = q->width() - leftPadding - rightPadding;
    if (width < 0)
        width = 0;
    qreal height = q->height() - topPadding - bottomPadding;
    if (height < 0)
        height = 0;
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
    return QRectF(mirrored ? rightPadding : leftPadding, topPadding, availableWidth, availableHeight);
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
            setIconRect(alignedRect(qMin(iconItem->implicitWidth(), aw), qMin(iconItem->implicitHeight(), ah), box));
            placeItem(iconItem, iconRect, iconPlaced);
        }
        break;
    case IconLabelLayout::TextOnly:
        if (labelItem) {
            setLabelRect(alignedRect(qMin(labelItem->implicitWidth(), aw), qMin(labelItem->implicitHeight(), ah), box));
            placeItem(labelItem, labelRect, labelPlaced);
        }
        break;
    case IconLabelLayout::TextUnderIcon: {
        // A missing item counts as -1 in both directions here.
        qreal iw = -1;
        qreal ih = -1;
        if (iconItem) {
            iw = qMin(iconItem->implicitWidth(), aw);
            ih = qMin(iconItem->implicitHeight(), ah);
        }
        qreal lw = -1;
        qreal lh = -1;
        qreal s = 0;
        if (labelItem) {
            s = iw <= 0 || ih <= 0 ? 0 : spacing;
            lw = qMin(labelItem->implicitWidth(), aw);
            lh = qMin(labelItem->implicitHeight(), ah - ih - s);
        }
        const QRectF content = alignedRect(qMax(lw, iw), lh + s + ih, box);
        const qreal centerX = content.x() + content.width() * 0.5;
        setIconRect(QRectF(centerX - iw * 0.5, content.y(), iw, ih));
        setLabelRect(QRectF(centerX - lw * 0.5, content.y() + content.height() - lh, lw, lh));
        if (iconItem)
            placeItem(iconItem, iconRect, iconPlaced);
        if (labelItem)
            placeItem(labelItem, labelRect, labelPlaced);
        break;
    }
    case IconLabelLayout::TextBesideIcon:
    default: {
        qreal iw = 0;
        qreal ih = 0;
        if (iconItem) {
            iw = qMin(iconItem->implicitWidth(), aw);
            ih = qMin(iconItem->implicitHeight(), ah);
        }
        qreal lw = 0;
        qreal lh = 0;
        qreal s = 0;
        if (labelItem) {
            s = iw <= 0 || ih <= 0 ? 0 : spacing;
            lw = qMin(labelItem->implicitWidth(), aw - iw - s);
            lh = qMin(labelItem->implicitHeight(), ah);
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
            placeItem(labelItem, labelRect, labelPlaced);
        break;
    }
    }

    q->setBaselineOffset(labelItem ? labelItem->y() + labelItem->baselineOffset() : 0);

    // Lets the items start their behaviours only once they stand where they belong.
    if (!firstLayoutCompleted) {
        firstLayoutCompleted = true;
        if (iconItem)
            iconItem->setProperty("firstLayoutCompleted", true);
        if (labelItem)
            labelItem->setProperty("firstLayoutCompleted", true);
    }
}

IconLabelLayout::IconLabelLayout(QQuickItem *parent)
    : QQuickItem(parent)
    , d(new IconLabelLayoutPrivate(this))
{
}

IconLabelLayout::~IconLabelLayout()
{
    delete d;
}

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
    if (d->icon == icon)
        return;
    d->icon = icon;
    d->updateHasIcon();
    d->refreshIcon();
    Q_EMIT iconChanged();
}

QString IconLabelLayout::text() const
{
    return d->text;
}

void IconLabelLayout::setText(const QString &text)
{
    if (d->text == text)
        return;
    d->text = text;
    d->updateHasLabel();
    d->refreshLabel();
    Q_EMIT textChanged(text);
}

QFont IconLabelLayout::font() const
{
    return d->font;
}

void IconLabelLayout::setFont(const QFont &font)
{
    if (d->font == font)
        return;
    d->font = font;
    if (d->labelItem)
        d->labelItem->setProperty("font", font);
    d->refreshLabel();
    Q_EMIT fontChanged(font);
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
    if (d->labelItem)
        d->labelItem->setProperty("color", color);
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

// The real-valued setters compare exactly: a NaN never equals anything, so it always counts.
void IconLabelLayout::setSpacing(qreal spacing)
{
    if (spacing == d->spacing)
        return;
    d->spacing = spacing;
    Q_EMIT spacingChanged();
    if (d->iconItem && d->labelItem)
        relayout();
}

qreal IconLabelLayout::leftPadding() const
{
    return d->leftPadding;
}

void IconLabelLayout::setLeftPadding(qreal padding)
{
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
    if (d->mirrored == mirrored)
        return;
    d->mirrored = mirrored;
    Q_EMIT mirroredChanged();
    d->layout();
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
    if (d->labelItem) {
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
    if (d->display == display)
        return;
    const Display old = d->display;
    d->display = display;
    Q_EMIT displayChanged();
    if ((old == IconOnly) != (display == IconOnly))
        Q_EMIT iconOnlyChanged();
    if ((old == TextOnly) != (display == TextOnly))
        Q_EMIT textOnlyChanged();
    if ((old == TextBesideIcon) != (display == TextBesideIcon))
        Q_EMIT textBesideIconChanged();
    if ((old == TextUnderIcon) != (display == TextUnderIcon))
        Q_EMIT textUnderIconChanged();
    d->updateHasIcon();
    d->updateHasLabel();
    d->syncIconItem();
    d->syncLabelItem();
    relayout();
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

void IconLabelLayout::relayout()
{
    if (!isComponentComplete())
        return;
    d->updateImplicitSize();
    d->layout();
}

void IconLabelLayout::componentComplete()
{
    QQuickItem::componentComplete();
    relayout();
}

void IconLabelLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (newGeometry != oldGeometry) {
        d->updateAvailableSize();
        relayout();
    }
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}
