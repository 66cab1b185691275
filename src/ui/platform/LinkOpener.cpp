/*
 * Checks outside addresses against the link rules before handing them to the screen's links, and
 * answers a refusal and a failed open with the same message. The QML-facing methods only convert
 * strings and choose a check; the free functions hold the checks themselves.
 */
#include "ui/platform/LinkOpener.h"

#include "core/LinkRules.h"
#include "ui/platform/ExternalLinks.h"
#include "ui/platform/PlatformTexts.h"

namespace ui {

namespace {

void failed(ExternalLinks& links)
{
    links.showMessage(PlatformTexts::linkFailed().toStdString());
}

} // namespace

void openExternal(ExternalLinks& links, const std::string& url)
{
    // Checked here as well as by the desktop's opener, so that no implementation of the seam is
    // ever handed a script, file or app address.
    if (!core::isOpenableLink(url)) {
        failed(links);
        return;
    }
    // The callback keeps a reference and may run after this returns, so `links` must outlive the
    // pending open.
    links.open(url, [&links] { failed(links); });
}

void openExternalOnHosts(ExternalLinks& links, const std::string& url, const std::vector<std::string>& hosts)
{
    if (!core::isOpenableLinkOnHosts(url, hosts)) {
        failed(links);
        return;
    }
    links.open(url, [&links] { failed(links); });
}

LinkOpener::LinkOpener(ExternalLinks& links, QObject* parent)
    : QObject(parent)
    , links_(links)
{
}

void LinkOpener::open(const QString& url) const
{
    openExternal(links_, url.toStdString());
}

void LinkOpener::openSource(const QString& url, bool email, const QStringList& hosts) const
{
    Q_UNUSED(email);
    // An empty list means no host limit rather than no host allowed, so an address built from data
    // must arrive with its hosts.
    if (hosts.isEmpty()) {
        openExternal(links_, url.toStdString());
        return;
    }
    std::vector<std::string> allowed;
    allowed.reserve(static_cast<std::size_t>(hosts.size()));
    for (const QString& host : hosts) {
        allowed.push_back(host.toStdString());
    }
    openExternalOnHosts(links_, url.toStdString(), allowed);
}

} // namespace ui
