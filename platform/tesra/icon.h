// Tesra.Icon: an icon from the platform's icon theme, our own fallback set or a file, drawn at
// the item's size and the window's device pixel ratio.
#pragma once

#include <QColor>
#include <QQuickItem>
#include <QString>
#include <QtQml/qqml.h>

#include <memory>

class TesraIconPrivate;

class TesraIcon : public QQuickItem
{
    Q_OBJECT
    // An icon name ("arrow-down"), or a URL or path ("qrc:/...", "file:///...", "icons/a.svg";
    // relative ones resolve against the document). A string with '/' or ':' in it, or one
    // ending in an image suffix, is a URL; anything else is a name.
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    // Paints every opaque pixel of the icon in this colour. Transparent (the default) draws the
    // single-colour icons, ours and every glyph file (an image in one colour on transparency),
    // in glyphColor; icons of the platform's theme and full-colour files keep their colours.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    // The colour of single-colour icons while color is transparent: that of the text beside
    // them. Unset (reset, or an invalid colour), the text colour of the item's colour set.
    Q_PROPERTY(
        QColor glyphColor READ glyphColor WRITE setGlyphColor RESET resetGlyphColor NOTIFY glyphColorChanged FINAL)
    // Shares the rasterised image (and, per window, its texture) with every icon of the same
    // source, pixel size and colour.
    Q_PROPERTY(bool cache READ cache WRITE setCache NOTIFY cacheChanged FINAL)
    // False when the source names nothing that can be drawn; such an icon draws nothing.
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged FINAL)
    QML_NAMED_ELEMENT(Icon)

public:
    explicit TesraIcon(QQuickItem *parent = nullptr);
    ~TesraIcon() override;

    QString source() const;
    void setSource(const QString &source);
    QColor color() const;
    void setColor(const QColor &color);
    QColor glyphColor() const;
    void setGlyphColor(const QColor &color);
    void resetGlyphColor();
    bool cache() const;
    void setCache(bool cache);
    bool isValid() const;

    // How many images all icons of the process have rasterised so far; a diagnostic that
    // shows when a change re-rasterises and when the cache serves.
    static int rasterizationCount();

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void glyphColorChanged();
    void cacheChanged();
    void validChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void updatePolish() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    friend class TesraIconPrivate;
    std::unique_ptr<TesraIconPrivate> d;
};
