# Run in place of a test tool that is not installed.
message(FATAL_ERROR "${TOOL} is not installed: scripts/install-deps test installs what the tests need")
