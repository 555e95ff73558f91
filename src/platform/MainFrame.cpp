/*
 * Points the global frame pointer at a static frame by constant initialisation, so it is set
 * before dynamic initialisers run.
 */
#include "platform/MainFrame.h"

namespace {
CMainFrame g_headlessFrame;
}

CMainFrame* g_pMainFrame = &g_headlessFrame;
