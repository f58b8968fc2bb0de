/*
 * Keeps three flags per attached object; each setter signals only when its value changes.
 */
#include "menulayout.h"

MenuLayout *MenuLayout::qmlAttachedProperties(QObject *object)
{
    // Parented to object, which deletes it.
    return new MenuLayout(object);
}

void MenuLayout::setHasIndicators(bool has)
{
    if (m_hasIndicators == has)
        return;
    // Stored before the signal, so that handlers read the new value.
    m_hasIndicators = has;
    Q_EMIT hasIndicatorsChanged();
}

void MenuLayout::setHasIcons(bool has)
{
    if (m_hasIcons == has)
        return;
    m_hasIcons = has;
    Q_EMIT hasIconsChanged();
}

void MenuLayout::setHasArrows(bool has)
{
    if (m_hasArrows == has)
        return;
    m_hasArrows = has;
    Q_EMIT hasArrowsChanged();
}
