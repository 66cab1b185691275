#pragma once

#include <QList>
#include <QSslCertificate>
#include <QString>

#include <string>

namespace account::ui {

/// Whether `chain` (leaf first) leads to the CA in the PEM file `caFile` and names `host`: the web
/// view's counterpart of the extra anchor that the app's HTTP clients trust besides the system's,
/// so a check page served under such a certificate loads as the service's requests do.
[[nodiscard]] bool chainTrustedByExtraCa(
    const QList<QSslCertificate>& chain, const QString& host, const std::string& caFile);

} // namespace account::ui
