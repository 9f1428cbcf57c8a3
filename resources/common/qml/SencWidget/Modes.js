.pragma library

// The pages of the chart-management panel.
const Collection = 0;
const InstallCharts = 1;
const InstallPermits = 2;
const InstallCertificate = 3;
const Journal = 4;
const Report = 5;
const UpdateList = 6;
const UpdateRecords = 7;
