// MenuLayout: what a menu's items keep room for, so that all their texts line up. A menu writes
// its own attached MenuLayout as what its items show changes; an item reads its menu's
// (menu.Impl.MenuLayout.hasIcons). A menu that never writes it reads false throughout.
#pragma once

#include <QObject>
#include <QtQml/qqml.h>

class MenuLayout : public QObject
{
    Q_OBJECT
    // Some item of the menu shows a check or radio indicator.
    Q_PROPERTY(bool hasIndicators READ hasIndicators WRITE setHasIndicators NOTIFY hasIndicatorsChanged FINAL)
    // Some item of the menu has an icon.
    Q_PROPERTY(bool hasIcons READ hasIcons WRITE setHasIcons NOTIFY hasIconsChanged FINAL)
    // Some item of the menu opens a submenu, and shows its arrow.
    Q_PROPERTY(bool hasArrows READ hasArrows WRITE setHasArrows NOTIFY hasArrowsChanged FINAL)
    QML_ELEMENT
    QML_UNCREATABLE("MenuLayout is only available as an attached property")
    QML_ATTACHED(MenuLayout)

public:
    using QObject::QObject;

    static MenuLayout *qmlAttachedProperties(QObject *object);

    bool hasIndicators() const { return m_hasIndicators; }
    void setHasIndicators(bool has);
    bool hasIcons() const { return m_hasIcons; }
    void setHasIcons(bool has);
    bool hasArrows() const { return m_hasArrows; }
    void setHasArrows(bool has);

Q_SIGNALS:
    void hasIndicatorsChanged();
    void hasIconsChanged();
    void hasArrowsChanged();

private:
    bool m_hasIndicators = false;
    bool m_hasIcons = false;
    bool m_hasArrows = false;
};
