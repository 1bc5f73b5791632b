/* box_icon.cpp - telling which stock icon a message box of another process
 * shows. The icon handle of another process means nothing here, so the
 * control's pixels on the screen are compared with the stock icons drawn
 * over the same background. */
#include "box_watch.h"

namespace testhost {

namespace {

typedef std::vector<DWORD> Pixels;

/* A 32-bit top-down DIB section selected into a memory DC. */
struct Canvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    DWORD *bits = nullptr;
    int width, height;

    Canvas(int w, int h) : width(w), height(h)
    {
        BITMAPINFO info = {};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = w;
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, (void **)&bits, nullptr, 0);
        if (bitmap)
            previous = SelectObject(dc, bitmap);
    }
    ~Canvas()
    {
        if (bitmap) {
            SelectObject(dc, previous);
            DeleteObject(bitmap);
        }
        DeleteDC(dc);
    }
    Pixels Read() const
    {
        GdiFlush();
        Pixels pixels(bits, bits + width * height);
        for (DWORD &pixel : pixels)
            pixel &= 0xFFFFFF;
        return pixels;
    }
};

Pixels CaptureScreen(const RECT &rect)
{
    Canvas canvas(rect.right - rect.left, rect.bottom - rect.top);
    if (!canvas.bitmap)
        return Pixels();
    HDC screen = GetDC(nullptr);
    BitBlt(canvas.dc, 0, 0, canvas.width, canvas.height, screen, rect.left, rect.top, SRCCOPY);
    ReleaseDC(nullptr, screen);
    return canvas.Read();
}

Pixels DrawStockIcon(LPCSTR id, DWORD background, int width, int height)
{
    Canvas canvas(width, height);
    if (!canvas.bitmap)
        return Pixels();
    for (int i = 0; i < width * height; ++i)
        canvas.bits[i] = background;
    DrawIconEx(canvas.dc, 0, 0, LoadIconA(nullptr, id), 0, 0, 0, nullptr, DI_NORMAL);
    return canvas.Read();
}

BoxIcon MatchStockIcon(const Pixels &shown, int width, int height)
{
    static const struct {
        LPCSTR id;
        BoxIcon icon;
    } stock[] = {
        {IDI_HAND, BoxIcon::Error},
        {IDI_EXCLAMATION, BoxIcon::Warning},
        {IDI_ASTERISK, BoxIcon::Information},
        {IDI_QUESTION, BoxIcon::Question},
    };
    for (const auto &candidate : stock) {
        if (DrawStockIcon(candidate.id, shown[0], width, height) == shown)
            return candidate.icon;
    }
    return BoxIcon::Unknown;
}

} // namespace

BoxIcon IdentifyBoxIcon(HWND iconControl)
{
    DWORD_PTR icon = 0;
    if (!SendMessageTimeoutA(iconControl, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, 2000, &icon))
        return BoxIcon::Unknown;
    if (icon == 0)
        return BoxIcon::None;
    RECT rect;
    GetWindowRect(iconControl, &rect);
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (width <= 0 || height <= 0)
        return BoxIcon::Unknown;
    /* The box may not have painted itself yet: give it a few chances. */
    for (int attempt = 0; attempt < 20; ++attempt) {
        UpdateWindow(iconControl);
        Pixels shown = CaptureScreen(rect);
        if (!shown.empty()) {
            BoxIcon match = MatchStockIcon(shown, width, height);
            if (match != BoxIcon::Unknown)
                return match;
        }
        Sleep(50);
    }
    return BoxIcon::Unknown;
}

} // namespace testhost
