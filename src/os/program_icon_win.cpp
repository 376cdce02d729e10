// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Simple Dovrant authors

// A Windows program's own icon, read with ExtractIconExW from its resources, else the system's
// icon for an application (IDI_APPLICATION), each drawn into 32-bit pixels with GetDIBits.

#include "os/program_icon.h"

#include "os/win_text.h"

#include <shellapi.h>

#include <climits>
#include <utility>

namespace {

// The pixels of icon; an empty image for a monochrome icon or one that cannot be read. An icon
// without an alpha channel (all of its alpha bytes 0) takes its transparency from its mask.
ProgramIconImage icon_image(HICON icon)
{
    ProgramIconImage image;
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info))
        return image;
    BITMAP bitmap{};
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc && info.hbmColor && GetObjectW(info.hbmColor, sizeof bitmap, &bitmap) &&
        bitmap.bmWidth > 0 && bitmap.bmHeight > 0) {
        const int width = bitmap.bmWidth;
        const int height = bitmap.bmHeight;
        BITMAPINFO format{};
        format.bmiHeader.biSize = sizeof format.bmiHeader;
        format.bmiHeader.biWidth = width;
        format.bmiHeader.biHeight = -height; // the top row first
        format.bmiHeader.biPlanes = 1;
        format.bmiHeader.biBitCount = 32;
        format.bmiHeader.biCompression = BI_RGB;
        std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(height));
        if (GetDIBits(dc, info.hbmColor, 0, UINT(height), pixels.data(), &format, DIB_RGB_COLORS) ==
            height) {
            bool has_alpha = false;
            for (const std::uint32_t pixel : pixels)
                has_alpha = has_alpha || (pixel >> 24) != 0;
            if (!has_alpha) {
                std::vector<std::uint32_t> mask(pixels.size());
                const bool masked =
                    info.hbmMask && GetDIBits(dc, info.hbmMask, 0, UINT(height), mask.data(),
                                              &format, DIB_RGB_COLORS) == height;
                for (std::size_t i = 0; i < pixels.size(); ++i) {
                    const bool transparent = masked && (mask[i] & 0xFFFFFFu) != 0;
                    pixels[i] = (pixels[i] & 0xFFFFFFu) | (transparent ? 0u : 0xFF000000u);
                }
            }
            image.width = width;
            image.height = height;
            image.argb = std::move(pixels);
        }
    }
    if (dc)
        DeleteDC(dc);
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    return image;
}

void add_image(HICON icon, std::vector<ProgramIconImage> *images)
{
    ProgramIconImage image = icon_image(icon);
    if (!image.argb.empty())
        images->push_back(std::move(image));
}

} // namespace

std::vector<ProgramIconImage> read_program_icon(const std::string &utf8_path)
{
    std::vector<ProgramIconImage> images;
    std::wstring path;
    if (!to_wide(utf8_path, &path))
        return images;
    HICON large = nullptr;
    HICON small = nullptr;
    const UINT extracted = ExtractIconExW(path.c_str(), 0, &large, &small, 1);
    if (extracted != 0 && extracted != UINT_MAX) {
        add_image(small, &images);
        add_image(large, &images);
    }
    if (small)
        DestroyIcon(small);
    if (large)
        DestroyIcon(large);
    if (!images.empty())
        return images;
    // The system's own icon, shared: not destroyed.
    for (const int metric : {SM_CXSMICON, SM_CXICON}) {
        const int size = GetSystemMetrics(metric);
        add_image(static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(32512), IMAGE_ICON, size,
                                                size, LR_SHARED)),
                  &images);
    }
    return images;
}
