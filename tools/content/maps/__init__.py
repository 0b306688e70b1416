"""Maps, events, guards, flags, messages and the school map, from stages/."""
