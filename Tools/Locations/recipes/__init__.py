"""One function for each location, grouped by episode. Docs/Locations.md says how to write one."""
