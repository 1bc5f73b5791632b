// Which device names the simulated driver opens, its fake handles, and the
// platform family it reports.
#include "sim_fixture.h"

namespace {

const char NT_TWO_DRIVES[] = "[PhysicalDrive0]\n[PhysicalDrive2]\nOpen=0x1\n";
const char NT_NO_ACCESS[] = "[PhysicalDrive0]\nOpen=0\n";
const char NINEX_DEVICE[] = "[Machine]\nFamily=9x\n[smartvsd]\n[PhysicalDrive0]\n";
const char NINEX_NO_DEVICE[] = "[Machine]\nFamily=9x\n[PhysicalDrive0]\n";

TEST_F(SimDriverTest, OpensOnlyTheDevicesOfTheDriveSet)
{
    const struct {
        const char *driveSet; // NULL: no file at all
        const char *name;
        DWORD error;          // 0: the open succeeds
    } cases[] = {
        {NT_TWO_DRIVES, "\\\\.\\PhysicalDrive0", 0},
        {NT_TWO_DRIVES, "\\\\.\\physicaldrive0", 0},
        {NT_TWO_DRIVES, "\\\\.\\PhysicalDrive2", 0},
        {NT_TWO_DRIVES, "\\\\.\\PhysicalDrive1", ERROR_FILE_NOT_FOUND},
        {NT_TWO_DRIVES, "\\\\.\\PhysicalDrive00", ERROR_FILE_NOT_FOUND},
        {NT_TWO_DRIVES, "\\\\.\\PhysicalDrive", ERROR_FILE_NOT_FOUND},
        {NT_TWO_DRIVES, "\\\\.\\PhysicalDrive0 ", ERROR_FILE_NOT_FOUND},
        {NT_TWO_DRIVES, "\\\\.\\PhysicalDrive-0", ERROR_FILE_NOT_FOUND},
        {NT_TWO_DRIVES, "\\\\.\\PhysicalDrive4294967296", ERROR_FILE_NOT_FOUND},
        {NT_TWO_DRIVES, "PhysicalDrive0", ERROR_FILE_NOT_FOUND},
        {NT_TWO_DRIVES, "\\\\.\\smartvsd", ERROR_FILE_NOT_FOUND},
        {NT_TWO_DRIVES, "", ERROR_FILE_NOT_FOUND},
        {NT_NO_ACCESS, "\\\\.\\PhysicalDrive0", ERROR_ACCESS_DENIED},
        {NINEX_DEVICE, "\\\\.\\smartvsd", 0},
        {NINEX_DEVICE, "\\\\.\\SMARTVSD", 0},
        {NINEX_DEVICE, "\\\\.\\PhysicalDrive0", ERROR_FILE_NOT_FOUND},
        {NINEX_NO_DEVICE, "\\\\.\\smartvsd", ERROR_FILE_NOT_FOUND},
        {"", "\\\\.\\PhysicalDrive0", ERROR_FILE_NOT_FOUND},
        {NULL, "\\\\.\\PhysicalDrive0", ERROR_FILE_NOT_FOUND},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " in " << (c.driveSet ? c.driveSet : "(none)"));
        if (c.driveSet) {
            ASSERT_TRUE(WriteDriveSet(c.driveSet));
        } else {
            DeleteFileA(drivesPath_.c_str());
        }
        SetLastError(0xBAD);
        HANDLE device = Open(c.name);
        const DWORD error = GetLastError();
        if (c.error == 0) {
            EXPECT_NE(INVALID_HANDLE_VALUE, device);
            EXPECT_NE(nullptr, device);
            if (device != INVALID_HANDLE_VALUE) {
                EXPECT_TRUE(Close(device));
            }
        } else {
            EXPECT_EQ(INVALID_HANDLE_VALUE, device);
            EXPECT_EQ(c.error, error);
        }
    }
}

TEST_F(SimDriverTest, NullNameIsNoDevice)
{
    ASSERT_TRUE(WriteDriveSet(NT_TWO_DRIVES));
    EXPECT_EQ(INVALID_HANDLE_VALUE, Open(NULL));
    EXPECT_EQ((DWORD)ERROR_FILE_NOT_FOUND, GetLastError());
}

TEST_F(SimDriverTest, HandlesAreDistinctAndEachServesItsDevice)
{
    ASSERT_TRUE(WriteDriveSet("[PhysicalDrive0]\nVersion=10\n[PhysicalDrive1]\nVersion=11\n"));
    HANDLE first = Open("\\\\.\\PhysicalDrive0");
    HANDLE second = Open("\\\\.\\PhysicalDrive1");
    HANDLE again = Open("\\\\.\\PhysicalDrive0");
    ASSERT_NE(INVALID_HANDLE_VALUE, first);
    ASSERT_NE(INVALID_HANDLE_VALUE, second);
    ASSERT_NE(INVALID_HANDLE_VALUE, again);
    EXPECT_NE(first, second);
    EXPECT_NE(first, again);
    EXPECT_NE(second, again);

    EXPECT_EQ(10, Version(first).out[0]);
    EXPECT_EQ(11, Version(second).out[0]);
    EXPECT_TRUE(Close(first));
    EXPECT_EQ(10, Version(again).out[0]);
    EXPECT_EQ(11, Version(second).out[0]);
}

TEST_F(SimDriverTest, UnknownAndClosedHandlesAreRefused)
{
    ASSERT_TRUE(WriteDriveSet(NT_TWO_DRIVES));
    HANDLE device = Open("\\\\.\\PhysicalDrive0");
    ASSERT_NE(INVALID_HANDLE_VALUE, device);
    EXPECT_TRUE(Close(device));

    for (HANDLE stranger : {device, INVALID_HANDLE_VALUE, (HANDLE)NULL, (HANDLE)0x44}) {
        SCOPED_TRACE(testing::Message() << stranger);
        const IoResult version = Version(stranger);
        EXPECT_FALSE(version.ok);
        EXPECT_EQ((DWORD)ERROR_INVALID_HANDLE, version.error);
        EXPECT_EQ(0u, version.returned);
        EXPECT_EQ(0xCC, version.out[0]);
        SetLastError(0);
        EXPECT_FALSE(DriverCloseHandle(stranger));
        EXPECT_EQ((DWORD)ERROR_INVALID_HANDLE, GetLastError());
    }
}

TEST_F(SimDriverTest, OpenHandlesAreBounded)
{
    ASSERT_TRUE(WriteDriveSet(NT_TWO_DRIVES));
    std::vector<HANDLE> handles;
    for (;;) {
        HANDLE device = Open("\\\\.\\PhysicalDrive0");
        if (device == INVALID_HANDLE_VALUE)
            break;
        handles.push_back(device);
        ASSERT_LT(handles.size(), 1000u) << "no bound on open handles";
    }
    EXPECT_EQ((DWORD)ERROR_TOO_MANY_OPEN_FILES, GetLastError());
    EXPECT_GE(handles.size(), 8u);
    EXPECT_TRUE(Close(handles[3]));
    HANDLE reopened = Open("\\\\.\\PhysicalDrive0");
    ASSERT_NE(INVALID_HANDLE_VALUE, reopened);
    EXPECT_TRUE(Version(reopened).ok);
    EXPECT_TRUE(Version(handles.back()).ok);
}

TEST_F(SimDriverTest, FamilyComesFromTheMachineSection)
{
    const struct {
        const char *driveSet; // NULL: no file at all
        DWORD platform;
    } cases[] = {
        {NULL, VER_PLATFORM_WIN32_NT},
        {"", VER_PLATFORM_WIN32_NT},
        {"[Machine]\n", VER_PLATFORM_WIN32_NT},
        {"[Machine]\nFamily=NT\n", VER_PLATFORM_WIN32_NT},
        {"[Machine]\nFamily=nt\n", VER_PLATFORM_WIN32_NT},
        {"[Machine]\nFamily=9x\n", VER_PLATFORM_WIN32_WINDOWS},
        {"[machine]\r\nfamily = 9X ; Windows 98\r\n", VER_PLATFORM_WIN32_WINDOWS},
        {"[Machine]\nFamily=98\n", VER_PLATFORM_WIN32_NT},
        {"[PhysicalDrive0]\nFamily=9x\n", VER_PLATFORM_WIN32_NT},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.driveSet ? c.driveSet : "(no file)");
        if (c.driveSet) {
            ASSERT_TRUE(WriteDriveSet(c.driveSet));
        } else {
            DeleteFileA(drivesPath_.c_str());
        }
        OSVERSIONINFOA info;
        memset(&info, 0xCC, sizeof info);
        info.dwOSVersionInfoSize = sizeof info;
        ASSERT_TRUE(DriverGetVersionEx(&info));
        EXPECT_EQ(sizeof info, info.dwOSVersionInfoSize);
        EXPECT_EQ(c.platform, info.dwPlatformId);
        if (c.platform == VER_PLATFORM_WIN32_WINDOWS) {
            EXPECT_EQ(4u, info.dwMajorVersion);
            EXPECT_EQ(10u, info.dwMinorVersion);
            EXPECT_EQ(0x040Au, HIWORD(info.dwBuildNumber));
        } else {
            EXPECT_GE(info.dwMajorVersion, 5u);
        }
        EXPECT_NE(nullptr, memchr(info.szCSDVersion, '\0', sizeof info.szCSDVersion));
    }
}

TEST_F(SimDriverTest, VersionCallChecksTheStructureSize)
{
    ASSERT_TRUE(WriteDriveSet("[Machine]\nFamily=9x\n"));
    // The basic structure in a larger buffer: nothing behind it is written.
    unsigned char buffer[sizeof(OSVERSIONINFOEXA) + 16];
    memset(buffer, 0xCC, sizeof buffer);
    OSVERSIONINFOA *info = (OSVERSIONINFOA *)buffer;
    info->dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
    ASSERT_TRUE(DriverGetVersionEx(info));
    for (size_t i = sizeof(OSVERSIONINFOA); i < sizeof buffer; ++i)
        ASSERT_EQ(0xCC, buffer[i]) << "byte " << i;

    OSVERSIONINFOEXA extended;
    memset(&extended, 0xCC, sizeof extended);
    extended.dwOSVersionInfoSize = sizeof extended;
    ASSERT_TRUE(DriverGetVersionEx((OSVERSIONINFOA *)&extended));
    EXPECT_EQ((DWORD)VER_PLATFORM_WIN32_WINDOWS, extended.dwPlatformId);

    for (DWORD size : {0ul, 147ul, 149ul, 0xFFFFFFFFul}) {
        SCOPED_TRACE(size);
        OSVERSIONINFOA wrong;
        memset(&wrong, 0xCC, sizeof wrong);
        wrong.dwOSVersionInfoSize = size;
        SetLastError(0);
        EXPECT_FALSE(DriverGetVersionEx(&wrong));
        EXPECT_EQ((DWORD)ERROR_INSUFFICIENT_BUFFER, GetLastError());
        EXPECT_EQ(0xCCCCCCCCu, wrong.dwPlatformId);
    }
    EXPECT_FALSE(DriverGetVersionEx(NULL));
}

} // namespace
