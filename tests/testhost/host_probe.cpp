/* host_probe.cpp - a small program that the test host's own tests start in
 * place of the module: it shows the boxes, windows and console prompts it is
 * told to, and writes what it received into "probe.txt" of its current
 * folder.
 *
 *   HOSTPROBE box <MB_ flags in hex> [caption]   one box; exit code = answer
 *   HOSTPROBE twoboxes                            "first", then "second"
 *   HOSTPROBE ownedbox                            a box owned by a window
 *   HOSTPROBE commandline ...                     probe.txt = the command line
 *   HOSTPROBE env <name>...                       probe.txt = name=value lines
 *   HOSTPROBE language                            probe.txt = CurrentLanguage
 *   HOSTPROBE list <edit handle in hex>           appends a line to the control
 *   HOSTPROBE window <title>                      a window until closed; exit 7
 *   HOSTPROBE console                             prompt, _getch; exit = key */
#include <windows.h>

#include <conio.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

const char kProbeText[] = "probe text\nsecond line";

void WriteProbe(const std::string &text)
{
    FILE *file = fopen("probe.txt", "wb");
    if (file) {
        fwrite(text.data(), 1, text.size(), file);
        fclose(file);
    }
}

HWND CreateProbeWindow(const char *title)
{
    return CreateWindowExA(0, "STATIC", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200, 100,
                           nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

int RunWindow(const char *title)
{
    HWND window = CreateProbeWindow(title);
    MSG message;
    while (IsWindow(window) && GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (message.hwnd == window && message.message == WM_CLOSE)
            DestroyWindow(window);
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 7;
}

} // namespace

int main(int argc, char **argv)
{
    std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "box" && argc > 2) {
        UINT flags = (UINT)strtoul(argv[2], nullptr, 16);
        return MessageBoxA(nullptr, kProbeText, argc > 3 ? argv[3] : nullptr, flags);
    }
    if (mode == "twoboxes") {
        MessageBoxA(nullptr, "first", nullptr, MB_OK);
        return MessageBoxA(nullptr, "second", nullptr, MB_OK);
    }
    if (mode == "ownedbox") {
        HWND owner = CreateProbeWindow("Probe owner");
        return MessageBoxA(owner, kProbeText, "Probe", MB_OK);
    }
    if (mode == "commandline") {
        WriteProbe(GetCommandLineA());
        return 0;
    }
    if (mode == "env") {
        std::string lines;
        for (int i = 2; i < argc; ++i) {
            const char *value = getenv(argv[i]);
            lines += std::string(argv[i]) + "=" + (value ? value : "(unset)") + "\n";
        }
        WriteProbe(lines);
        return 0;
    }
    if (mode == "language") {
        char value[64];
        GetProfileStringA("BRMRWIN", "CurrentLanguage", "(absent)", value, sizeof value);
        WriteProbe(value);
        return 0;
    }
    if (mode == "list" && argc > 2) {
        HWND edit = (HWND)(UINT_PTR)strtoul(argv[2], nullptr, 16);
        SendMessageA(edit, EM_SETSEL, 0x7FFFFFFF, 0x7FFFFFFF);
        SendMessageA(edit, EM_REPLACESEL, FALSE, (LPARAM) "probe line\r\n");
        return 0;
    }
    if (mode == "window" && argc > 2)
        return RunWindow(argv[2]);
    if (mode == "console") {
        printf("press a key\n");
        fflush(stdout);
        int key = _getch();
        printf("got %c\n", key);
        fflush(stdout);
        return key == -1 ? 1000 : key;
    }
    return 99;
}
