// Placeholder until the computations of this subsystem land.
