# In a build for Windows, the Qt Test suites of tests/ that pass there run with the Windows
# program's own tests (ctest -L windows); cross-built, they run under wine. So far the profile
# format with its CR LF line ends (tst_profile_format). The window's suites wait for a way to
# hand them Qt's variables under wine, which leaves every QT_* variable of the Linux side out of
# a Windows program's environment: they run on the windows platform plugin and its native file
# dialog instead of the offscreen one.
# Included from tests/CMakeLists.txt, where these tests are made.

if(WIN32)
    set_tests_properties(tst_profile_format PROPERTIES LABELS windows)
endif()
