#pragma once
// The environment each test starts from: QUELL_REGISTRY names a settings
// file of the test's own (in a temporary folder removed afterwards), and
// the variables the programs read (QUELL_REGISTRY, XDG_CONFIG_HOME,
// XDG_DATA_HOME, HOME, TMPDIR, LANG) are restored after every test.

// Registers the listener that does it; call once after InitGoogleTest.
void InstallTestEnvironment();
