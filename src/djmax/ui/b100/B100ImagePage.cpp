#include "djmax/ui/b100/B100ImagePage.h"

#include "djmax/ui/b100/B100ImageItems.h"
#include "djmax/ui/b100/B100Zoom.h"
#include "ui/export/B100Actions.h"
#include "ui/room/ScreenWork.h"

namespace djmax::ui {

B100ImagePage::B100ImagePage(QObject* parent)
    : QObject(parent)
    , items_(new design::KeyedListModel(this))
{
}

void B100ImagePage::setExporter(B100Export* exporter)
{
    if (exporter == exporter_) {
        return;
    }
    exporter_ = exporter;
    follow();
    Q_EMIT exporterChanged();
}

B100ExportSession* B100ImagePage::session() const
{
    return exporter_ != nullptr ? exporter_->session() : nullptr;
}

bool B100ImagePage::optionsEnabled() const
{
    return exporter_ != nullptr && !exporter_->session()->busy() && !exporter_->actions().work()->busy();
}

bool B100ImagePage::actionsEnabled() const
{
    return optionsEnabled() && exporter_->session()->hasDocument();
}

bool B100ImagePage::actionRunning() const
{
    return exporter_ != nullptr && exporter_->actions().work()->busy();
}

QString B100ImagePage::message() const
{
    return exporter_ != nullptr ? exporter_->actions().messageText() : QString();
}

void B100ImagePage::follow()
{
    for (const QMetaObject::Connection& connection : std::as_const(connections_)) {
        disconnect(connection);
    }
    connections_.clear();
    if (exporter_ != nullptr) {
        connections_.append(connect(exporter_, &B100Export::sessionChanged, this, [this] {
            follow();
            Q_EMIT exporterChanged();
        }));
        connections_.append(connect(exporter_->session(), &B100ExportSession::changed, this, &B100ImagePage::rebuild));
        connections_.append(
            connect(exporter_->actions().work(), &::ui::room::ScreenWork::busyChanged, this, &B100ImagePage::rebuild));
        // The message comes once the work has ended.
        connections_.append(
            connect(&exporter_->actions(), &::ui::B100Actions::messageChanged, this, &B100ImagePage::stateChanged));
    }
    rebuild();
}

void B100ImagePage::rebuild()
{
    items_->apply(exporter_ != nullptr ? b100ImageItems(*exporter_->session()) : QList<design::KeyedItem>());
    Q_EMIT stateChanged();
}

void B100ImagePage::toggleOriginal()
{
    if (B100ExportSession* shown = session()) {
        shown->setQuality(shown->quality() == B100Quality::Original ? B100Quality::Standard : B100Quality::Original);
        shown->setGenerating(true);
    }
}

void B100ImagePage::retry()
{
    if (B100ExportSession* shown = session()) {
        shown->raiseRedraw();
    }
}

void B100ImagePage::smaller()
{
    if (B100ExportSession* shown = session()) {
        shown->redrawAt(B100Quality::Small);
    }
}

void B100ImagePage::zoomIn(double boxWidth, double devicePixelRatio)
{
    if (B100ExportSession* shown = session()) {
        shown->setZoom(b100ZoomIn(shown->zoom(), b100PixelScale(shown->documentWidth(), boxWidth, devicePixelRatio)));
    }
}

void B100ImagePage::zoomOut()
{
    if (B100ExportSession* shown = session()) {
        shown->setZoom(b100ZoomOut(shown->zoom()));
    }
}

void B100ImagePage::fitWidth()
{
    if (B100ExportSession* shown = session()) {
        shown->setZoom(1.0);
    }
}

void B100ImagePage::originalPixels(double boxWidth, double devicePixelRatio)
{
    if (B100ExportSession* shown = session()) {
        shown->setZoom(b100PixelScale(shown->documentWidth(), boxWidth, devicePixelRatio));
    }
}

void B100ImagePage::share()
{
    if (B100ExportSession* shown = session(); shown != nullptr && shown->hasDocument()) {
        exporter_->actions().shareFile(shown->documentFile());
    }
}

void B100ImagePage::save()
{
    if (B100ExportSession* shown = session(); shown != nullptr && shown->hasDocument()) {
        exporter_->actions().saveFile(shown->documentFile());
    }
}

int B100ImagePage::targetWidth(double zoom, double boxPixels) const
{
    return b100TargetWidth(zoom, boxPixels);
}

} // namespace djmax::ui
