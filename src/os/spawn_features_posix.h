// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

// Whether this build can start a program with one posix_spawn call in a session of its own and
// then watch it through a pidfd (glibc 2.34 and the pidfd_open call): DOVRANT_SPAWN_AND_PIDFD.
// Shared by the process start and the child set-up on POSIX systems.

#include <spawn.h>
#include <sys/syscall.h>

#if defined(__linux__) && defined(__GLIBC__) && defined(POSIX_SPAWN_SETSID)
#if __GLIBC_PREREQ(2, 34) && defined(SYS_pidfd_open)
#define DOVRANT_SPAWN_AND_PIDFD 1
#endif
#endif
