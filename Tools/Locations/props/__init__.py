"""Everything modelled here. A findable thing may be drawn in any unit: the catalogue brings it to its size."""
