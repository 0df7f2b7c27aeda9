// The window manager's frame of the fixed-size dialogs. The dialogs ask for a dialog window with
// a title and a Close button, and their equal minimum and maximum sizes say they cannot be
// resized, so window managers that follow those hints (the Motif hints and WM_NORMAL_HINTS that
// Qt writes) offer neither Minimize nor Maximize. Openbox keeps both buttons on every dialog
// whatever the Motif hints say, and withdraws Minimize only from the toolbar and menu window
// types: under Openbox a fixed-size dialog is also named a toolbar, first in its list of
// window types, so that it gets only its Close button (its modality, its parent and its
// place stay as they are). The main window and resizable windows are left alone.
#pragma once

class QObject;

// Watches the windows of the application (an event filter on `application`): each fixed-size
// dialog gets its window types when its platform window is made, before it is first shown.
void installDialogFrames(QObject& application);
