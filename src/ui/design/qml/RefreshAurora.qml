import QtQuick
import Scorvane.Design

// The aurora at the top of a page while its data refreshes; place it behind the page's
// content, filling the page, and set `active` while the refresh runs.
AuroraPaint {
    dark: Theme.palette.dark
    reduced: Theme.reduced
    started: AppLifecycle.shown
}
