"""The chip sheet, the collision table and the small game pictures."""
