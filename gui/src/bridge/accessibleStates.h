// Disabled items of the window, as assistive technology sees them. Qt Quick 5 reports the state
// an item's Accessible attached properties give and never says "disabled", so a control that
// is drawn disabled (a tab without entries, a button that cannot act) would be announced as
// one that can be pressed. An accessibility factory of our own answers for every accessible item
// with Qt Quick's own interface, wrapped: every call is handed on unchanged, except that the state
// of an item that is not enabled (itself or through a parent) says disabled and not focusable.
#pragma once

class QQmlEngine;

// Installs the factory in front of Qt Quick's (importing Qt Quick through `engine` first, which
// installs Qt Quick's). Call before the main document is loaded; calling it again does nothing.
void installAccessibleStates(QQmlEngine& engine);
