// Holds a file open without sharing it, as a PDF viewer holds the PDF it shows, so that the
// Windows checks can try to replace it. Prints "held" once it holds the file, then waits for
// the given number of seconds (default 30) or until its standard input ends.
// Usage: kretos_hold_file FILE [SECONDS]
#include <windows.h>

#include <shellapi.h>

#include <cstdio>
#include <cwchar>

int main() {
    int count = 0;
    LPWSTR* args = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!args || count < 2) {
        std::fputs("Usage: kretos_hold_file FILE [SECONDS]\n", stderr);
        return 2;
    }
    const HANDLE file = ::CreateFileW(args[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        std::fprintf(stderr, "kretos_hold_file: cannot open the file (error %lu)\n",
                     ::GetLastError());
        return 1;
    }
    const unsigned long seconds = count > 2 ? std::wcstoul(args[2], nullptr, 10) : 30;
    std::puts("held");
    std::fflush(stdout);
    // Ends early when standard input ends (the check closes it when done).
    const HANDLE input = ::GetStdHandle(STD_INPUT_HANDLE);
    if (input != INVALID_HANDLE_VALUE && input != nullptr &&
        ::GetFileType(input) == FILE_TYPE_PIPE) {
        const DWORD start = ::GetTickCount();
        char byte;
        DWORD n = 0;
        while (::GetTickCount() - start < seconds * 1000 &&
               ::ReadFile(input, &byte, 1, &n, nullptr) && n > 0) {
        }
    } else {
        ::Sleep(seconds * 1000);
    }
    ::CloseHandle(file);
    ::LocalFree(args);
    return 0;
}
