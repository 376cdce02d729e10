// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

#pragma once

class QLayout;

// Makes Tab visit the controls of layout in the order they stand in it, nested layouts
// included: top to bottom, and left to right within a row.
void set_tab_order_from_layout(QLayout *layout);
