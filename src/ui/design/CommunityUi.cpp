/*
 * Holds the panel components as guarded pointers, which read as null once a component is
 * destroyed. The setters ignore equal values and share one signal, so bindings to the three
 * properties re-evaluate together.
 */
#include "ui/design/CommunityUi.h"

namespace design {

CommunityUi::CommunityUi(QObject* parent)
    : QObject(parent)
{
}

void CommunityUi::setAliasPanel(QQmlComponent* panel)
{
    if (panel != aliasPanel_) {
        aliasPanel_ = panel;
        Q_EMIT changed();
    }
}

void CommunityUi::setProfileSync(QQmlComponent* panel)
{
    if (panel != profileSync_) {
        profileSync_ = panel;
        Q_EMIT changed();
    }
}

void CommunityUi::setEventPanel(QQmlComponent* panel)
{
    if (panel != eventPanel_) {
        eventPanel_ = panel;
        Q_EMIT changed();
    }
}

} // namespace design
