// SPDX-FileCopyrightText: 2027 The CT380DUDeveviduze developers
// SPDX-License-Identifier: BSD-3-Clause

#pragma once

namespace ct380::pfd {

// Who the program is to the desktop: settings (QSettings), the window titles, the .desktop
// entry and the icon all use these.
inline constexpr char OrganisationName[] = "Halvorn";
inline constexpr char ApplicationName[] = "pfd-host";
inline constexpr char DisplayName[] = "PFD Host";
inline constexpr char IconResource[] = ":/pfd-host/pfd-host.svg";
// The name the program's application object is registered under while it runs, the real
// editor's, so library code that attaches to a running host finds it.
inline constexpr char HostClassName[] = "CorvaneTevloPFD.Application";
// What diagram files are called in file dialogs.
inline constexpr char DiagramFileFilter[] = "PFD diagrams (*.pfd.json);;All files (*)";

// Gives the running application the names, version and icon above; both programs call it
// right after creating their QApplication.
void IdentifyApplication();

} // namespace ct380::pfd
