"""Characters, portraits and the full-screen pictures."""
