"""The desktop icon."""
